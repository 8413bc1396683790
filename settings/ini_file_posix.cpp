#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>

#include "settings/ini_file.h"

namespace tramlix::ini_detail {
namespace {

bool ReadAll(int fd, std::string& bytes, std::size_t expected) {
    std::string out(expected + 1, '\0');  // one more: the end shows without a second pass
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) out.resize(out.size() * 2);
        // Interrupted (a termination signal): the read fails rather than wait again.
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    bytes = std::move(out);
    return true;
}

}  // namespace

bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes) {
    // Non-blocking: a FIFO put in the file's place must not hang the caller.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) ok = ReadAll(fd, bytes, static_cast<std::size_t>(st.st_size));
    ::close(fd);
    return ok;
}

bool WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;  // interrupted too: the file is left as it was
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(file.c_str());
    return ok;
}

}  // namespace tramlix::ini_detail
