#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/error_text.h"
#include "platform/errors.h"
#include "platform/user_file.h"

namespace tramlix {
namespace {

// An opening says what stood in its way; a read or write that fails is one
// of input or output, whatever the reason.
[[noreturn]] void Fail(int error, ErrorKind kind) { throw PlatformError(kind, ErrorText(error)); }
[[noreturn]] void FailToOpen(int error) {
    Fail(error, OpeningErrorKind(std::error_code(error, std::generic_category())));
}

// Only files hold still: a FIFO, a terminal or a socket is refused.
void RequireUsable(mode_t mode) {
    if (S_ISREG(mode) || S_ISBLK(mode)) return;
    if (S_ISDIR(mode)) FailToOpen(EISDIR);
    throw PlatformError(ErrorKind::General, "Not a regular file");
}

struct stat StatusOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) FailToOpen(errno);
    return st;
}

// Opened without waiting; once it is known to be a file, reads and writes wait
// as usual.
void WaitFromNowOn(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) FailToOpen(errno);
}

std::uint64_t LengthOf(int fd) {
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0 || ::lseek(fd, 0, SEEK_SET) != 0) FailToOpen(errno);
    return static_cast<std::uint64_t>(end);
}

}  // namespace

UserFile UserFile::OpenToRead(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) FailToOpen(errno);
    UserFile file(fd, path);
    RequireUsable(StatusOf(fd).st_mode);
    WaitFromNowOn(fd);
    file.length_ = LengthOf(fd);
    return file;
}

UserFile UserFile::OpenToAppend(const std::filesystem::path& path) {
    // A FIFO without a reader refuses a non-blocking open with a reason that
    // names no FIFO: what is there is looked at first.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) RequireUsable(st.st_mode);
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), kFlags);
    bool created = false;
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
    }
    if (fd < 0) FailToOpen(errno);
    UserFile file(fd, path);
    file.created_ = created;
    try {
        st = StatusOf(fd);
        RequireUsable(st.st_mode);
        WaitFromNowOn(fd);
    } catch (...) {
        file.Undo();
        throw;
    }
    file.length_ = static_cast<std::uint64_t>(st.st_size);
    return file;
}

std::size_t UserFile::Read(char* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(static_cast<int>(handle_), into + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(errno, ErrorKind::InputOutput);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void UserFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : EIO, ErrorKind::InputOutput);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void UserFile::Close() {
    if (!isOpen()) return;
    // The descriptor is gone whatever close answers.
    const int fd = static_cast<int>(std::exchange(handle_, kClosed));
    if (::close(fd) != 0 && errno != EINTR) Fail(errno, ErrorKind::InputOutput);
}

void UserFile::CloseQuietly() noexcept {
    if (isOpen()) ::close(static_cast<int>(std::exchange(handle_, kClosed)));
}

void UserFile::Undo() noexcept {
    if (created_) {
        CloseQuietly();
        ::unlink(path_.c_str());
    } else if (handle_ >= 0) {
        [[maybe_unused]] const int cut = ::ftruncate(static_cast<int>(handle_), static_cast<off_t>(length_));
        CloseQuietly();
    } else {
        [[maybe_unused]] const int cut = ::truncate(path_.c_str(), static_cast<off_t>(length_));
    }
}

}  // namespace tramlix
