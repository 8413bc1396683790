/*
 * Windows versions of the two file primitives the settings code uses: reading a whole disk file
 * through a fully shared handle, and creating a new file, writing it in chunks and flushing it to
 * disk. Handle closes the read handle on every return path, while the write path closes its own
 * handle so that the result of closing counts.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// After our own header: <windows.h> defines GetPrivateProfileString as a macro.
#include "platform/windows_api.h"

namespace tramlix::ini_detail {
namespace {

// Owns one HANDLE and closes it unless it is INVALID_HANDLE_VALUE; copying is deleted so the
// handle is closed once.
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
    // OPEN_EXISTING makes a missing file fail the open rather than be created, so reading never
    // makes a file.
    return ::CreateFileW(file.c_str(), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Only files on a disk: a device or a pipe in the file's place is refused.
std::optional<std::uint64_t> DiskFileSize(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    // The two 32-bit halves joined: high 1 and low 5 give 4294967301.
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

}  // namespace

bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes) {
    const Handle h(Open(file, GENERIC_READ));
    if (!h.valid()) return false;
    const auto size = DiskFileSize(h.get());
    if (!size) return false;
    // One byte beyond the reported size: a file of 10 bytes reads 10 into 11, the next read
    // returns 0 and the loop ends without doubling; only a file that grew meanwhile fills the
    // buffer and doubles it.
    std::string out(static_cast<std::size_t>(*size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) out.resize(out.size() * 2);
        // Capped at 2^30 so the count fits a DWORD even when the buffer is larger than 4 GiB.
        const auto chunk =
            static_cast<DWORD>(std::min<std::size_t>(out.size() - done, std::size_t{1} << 30));
        DWORD got = 0;
        // On failure `bytes` is left untouched, since `out` is moved into it only at the end.
        if (!::ReadFile(h.get(), out.data() + done, chunk, &got, nullptr)) return false;
        if (got == 0) break;
        done += got;
    }
    out.resize(done);
    bytes = std::move(out);
    return true;
}

bool WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    // Share mode 0 and CREATE_NEW: the open fails if the name exists, and no one else opens the
    // file while it is written.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const auto chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 30));
        DWORD written = 0;
        // A success that writes nothing is a failure too, or the loop would never end.
        ok = ::WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) != FALSE &&
             written > 0;
        done += written;
    }
    // Flush and close both run even after a failed write, so the handle is always closed; any of
    // the three failing fails the whole.
    ok = ::FlushFileBuffers(handle) != FALSE && ok;
    ok = ::CloseHandle(handle) != FALSE && ok;
    if (!ok) ::DeleteFileW(file.c_str());
    return ok;
}

}  // namespace tramlix::ini_detail
