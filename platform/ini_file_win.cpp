/*
 * Gives the settings cache its Windows side: identity, whole reads, the settled test and durable
 * creation of a new file. Files open through Open, which shares read, write and delete, and the
 * Handle wrapper closes them on every return. IdentityFrom builds the identity from the open
 * handle and refuses all but non-directory disk files, so IdentityOf and ReadRegularFile agree on
 * what a regular file is. All times are 100 ns ticks.
 */
#include "platform/ini_file.h"

#include <algorithm>
#include <cstddef>

#include "platform/ini_cache.h"

// After our own header: <windows.h> defines GetPrivateProfileString as a macro.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

namespace tramlix::ini_detail {
namespace {

// FAT keeps times in steps of 2 s; a margin beyond that covers every file system.
constexpr std::int64_t kSettleTicks = 30'000'000;  // 100 ns ticks

// LARGE_INTEGER file times and FILETIME count 100 ns ticks from the same epoch, so file times and
// the system clock compare directly.
std::int64_t Ticks(LARGE_INTEGER t) { return static_cast<std::int64_t>(t.QuadPart); }

std::int64_t Ticks(FILETIME t) {
    return static_cast<std::int64_t>((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime);
}

// Owns one handle and closes it when destroyed. It cannot be copied, so each handle is closed
// once.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (valid()) ::CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

// Shares everything: the file stays free for other programs while it is looked at.
HANDLE Open(const std::filesystem::path& file, DWORD access) {
    return ::CreateFileW(file.c_str(), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A directory does not open without FILE_FLAG_BACKUP_SEMANTICS; devices are refused here.
std::optional<FileIdentity> IdentityFrom(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        !::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    FileIdentity id;
    id.volume = info.dwVolumeSerialNumber;
    id.index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    id.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    id.modified = Ticks(basic.LastWriteTime);
    id.changed = Ticks(basic.ChangeTime);
    return id;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
    // FILE_READ_ATTRIBUTES is enough for the identity, so a file can be examined without read
    // access to its contents.
    const Handle h(Open(file, FILE_READ_ATTRIBUTES));
    if (!h.valid()) return std::nullopt;
    return IdentityFrom(h.get());
}

bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes,
                     FileIdentity& identity) {
    const Handle h(Open(file, GENERIC_READ));
    if (!h.valid()) return false;
    const auto id = IdentityFrom(h.get());
    if (!id) return false;
    std::string out(static_cast<std::size_t>(id->size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) out.resize(out.size() * 2);
        // ReadFile takes a DWORD count, so each call asks for at most 1 GiB. As on POSIX, the
        // spare byte lets the end of an unchanged file show without growing the buffer.
        const auto chunk =
            static_cast<DWORD>(std::min<std::size_t>(out.size() - done, std::size_t{1} << 30));
        DWORD got = 0;
        // A failed read returns without touching `bytes` or `identity`; the identity is set only
        // after the whole read succeeds.
        if (!::ReadFile(h.get(), out.data() + done, chunk, &got, nullptr)) return false;
        if (got == 0) break;
        done += got;
    }
    out.resize(done);
    bytes = std::move(out);
    identity = *id;
    return true;
}

bool Settled(const FileIdentity& identity) {
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // The change time moves with every change; file systems without one (FAT) report 0.
    const std::int64_t last = identity.changed > 0 ? identity.changed : identity.modified;
    // For example, a change made 2 s ago lies less than the 3 s margin back, so the file is not
    // yet settled.
    return last < Ticks(now) - kSettleTicks;
}

bool WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    // Share mode 0 with CREATE_NEW: the call fails when the path exists, and no one else opens the
    // file while it is written.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const auto chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 30));
        DWORD written = 0;
        ok = ::WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) != FALSE &&
             written > 0;
        done += written;
    }
    // The flush and the close come before `&& ok`, so both run even after a failed write. On
    // failure the partly written file is deleted.
    ok = ::FlushFileBuffers(handle) != FALSE && ok;
    ok = ::CloseHandle(handle) != FALSE && ok;
    if (!ok) ::DeleteFileW(file.c_str());
    return ok;
}

}  // namespace tramlix::ini_detail
