/*
 * Gives the settings cache its POSIX side: a file's identity from stat, a whole read of a regular
 * file, a test of whether its last change lies far enough back, and durable creation of a new
 * file. ReadRegularFile takes the identity from the open descriptor, so it describes the file
 * whose bytes were read, as it was when opened.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <ctime>

#include "platform/ini_cache.h"
#include "platform/ini_file.h"

namespace tramlix::ini_detail {
namespace {

// FAT keeps times in steps of 2 s; a margin beyond that covers every file system.
constexpr std::int64_t kSettleNanoseconds = 3'000'000'000;

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileIdentity IdentityFrom(const struct stat& st) {
    FileIdentity id;
    id.volume = static_cast<std::uint64_t>(st.st_dev);
    id.index = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.modified = Nanoseconds(st.st_mtim);
    id.changed = Nanoseconds(st.st_ctim);
    return id;
}

bool ReadAll(int fd, std::string& bytes, std::size_t expected) {
    std::string out(expected + 1, '\0');  // one more: the end shows without a second pass
    std::size_t done = 0;
    for (;;) {
        // Grows only when the file holds more than its stat size. For 100 bytes the buffer is 101,
        // and the read after the first 100 returns 0 without filling it. Had the file grown to
        // 150, the full 101 would double to 202.
        if (done == out.size()) out.resize(out.size() * 2);
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        // A read cut short by a signal is repeated; any other error fails the whole read and
        // leaves `bytes` untouched.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    bytes = std::move(out);
    return true;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return IdentityFrom(st);
}

bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes,
                     FileIdentity& identity) {
    // Non-blocking: a FIFO put in the file's place must not hang the caller.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        identity = IdentityFrom(st);
        ok = ReadAll(fd, bytes, static_cast<std::size_t>(st.st_size));
    }
    ::close(fd);
    return ok;
}

bool Settled(const FileIdentity& identity) {
    timespec now {};
    // Without the clock the answer is false, the cautious one: the file counts as recently
    // changed.
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    // The status-change time, which no writer can set back, moves with every change.
    return identity.changed < Nanoseconds(now) - kSettleNanoseconds;
}

bool WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    // O_EXCL makes the open fail when the path exists, so an existing file is never overwritten.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // Each call comes before `&& ok`, so fsync and close still run after a failed write. On any
    // failure the part written is removed.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(file.c_str());
    return ok;
}

}  // namespace tramlix::ini_detail
