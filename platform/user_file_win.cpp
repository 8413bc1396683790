/*
 * Windows side of UserFile. It opens files through CreateFileW, keeps the HANDLE in the integer
 * handle_ field, and reads and writes in chunks. Both openings pass the new handle to
 * RequireDiskFile, which refuses anything but disk files and yields the length kept in length_.
 * OpenToAppend tries the existing file first and creates one with CREATE_NEW only when none
 * exists, recording this in created_ so that Undo deletes rather than cuts back. Opening failures
 * take their kind from OpeningErrorKind; reads, writes and closes fail as InputOutput.
 */
#include "platform/user_file.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/windows_api.h"

#include "platform/errors.h"

namespace tramlix {
namespace {

// The system's messages come in the program's own code page. An opening says
// what stood in its way; a read or write that fails is one of input or output.
[[noreturn]] void Fail(DWORD error, ErrorKind kind) {
    throw PlatformError(kind, std::system_category().message(static_cast<int>(error)));
}
[[noreturn]] void FailToOpen(DWORD error) {
    Fail(error, OpeningErrorKind(std::error_code(static_cast<int>(error), std::system_category())));
}

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Only files on a disk: a pipe, a console or a device is refused. Opening a
// pipe's name never waits for its server.
std::uint64_t RequireDiskFile(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    // The type is checked first, so a pipe or console gets "Not a regular file" rather than a
    // system message.
    if (::GetFileType(h) != FILE_TYPE_DISK) throw PlatformError(ErrorKind::General, "Not a regular file");
    if (!::GetFileInformationByHandle(h, &info)) FailToOpen(::GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) FailToOpen(ERROR_DIRECTORY);
    // The size comes in two 32-bit halves: high 1 and low 0 give 4294967296.
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

}  // namespace

UserFile UserFile::OpenToRead(const std::filesystem::path& path) {
    // Sharing read and write lets other programs keep writing the file while it is read.
    // OPEN_EXISTING makes a missing file fail rather than be created.
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) FailToOpen(::GetLastError());
    // The object takes the handle before the check, so its destructor closes it if RequireDiskFile
    // throws.
    UserFile file(reinterpret_cast<std::intptr_t>(h), path);
    file.length_ = RequireDiskFile(h);
    return file;
}

UserFile UserFile::OpenToAppend(const std::filesystem::path& path) {
    HANDLE h = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    bool created = false;
    // Only a missing file leads to creation. CREATE_NEW fails if the file appears between the two
    // calls, so a file made by someone else is never marked as created.
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND) {
        h = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        created = h != INVALID_HANDLE_VALUE;
    }
    if (h == INVALID_HANDLE_VALUE) FailToOpen(::GetLastError());
    UserFile file(reinterpret_cast<std::intptr_t>(h), path);
    file.created_ = created;
    // A file that this opening created is deleted again by Undo when the check refuses it.
    try {
        file.length_ = RequireDiskFile(h);
    } catch (...) {
        file.Undo();
        throw;
    }
    return file;
}

std::size_t UserFile::Read(char* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // ReadFile takes a DWORD count, so reads go in pieces of at most 1 GiB. A result of 0
        // bytes marks the end of the file.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, std::size_t{1} << 30));
        DWORD got = 0;
        if (!::ReadFile(AsHandle(handle_), into + done, chunk, &got, nullptr))
            Fail(::GetLastError(), ErrorKind::InputOutput);
        if (got == 0) break;
        done += got;
    }
    return done;
}

void UserFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
        DWORD wrote = 0;
        if (!::WriteFile(AsHandle(handle_), bytes.data(), chunk, &wrote, nullptr))
            Fail(::GetLastError(), ErrorKind::InputOutput);
        // A write that succeeds but moves no bytes would otherwise loop forever.
        if (wrote == 0) Fail(ERROR_WRITE_FAULT, ErrorKind::InputOutput);
        bytes.remove_prefix(wrote);
    }
}

void UserFile::Close() {
    if (!isOpen()) return;
    // The handle is marked closed before CloseHandle answers, so neither a second Close nor the
    // destructor closes it again.
    if (!::CloseHandle(AsHandle(std::exchange(handle_, kClosed)))) Fail(::GetLastError(), ErrorKind::InputOutput);
}

void UserFile::CloseQuietly() noexcept {
    if (isOpen()) ::CloseHandle(AsHandle(std::exchange(handle_, kClosed)));
}

void UserFile::Undo() noexcept {
    if (created_) {
        CloseQuietly();
        ::DeleteFileW(path_.c_str());
        return;
    }
    // Cutting back needs write access, which an append-only handle lacks.
    CloseQuietly();
    // If the path cannot be reopened, the file stays as it is and nothing is thrown.
    const HANDLE h = ::CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(length_);
    // The end of the file is set at length_, cutting off what was appended.
    if (::SetFilePointerEx(h, at, nullptr, FILE_BEGIN)) ::SetEndOfFile(h);
    ::CloseHandle(h);
}

}  // namespace tramlix
