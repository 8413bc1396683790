#pragma once

// A file that someone else is about to change: the test holds a write lease on
// it, so that any open of it blocks until the lease is given up, or the system
// breaks it after /proc/sys/fs/lease-break-time seconds. What a read of /proc/kmsg
// does to its reader, without needing root. Header-only, POSIX.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "tests/fakes/temp_folder.h"

namespace tramlix::test {

class LeasedFile {
public:
    LeasedFile(const std::filesystem::path& file, std::string_view bytes) {
        WriteFile(file, bytes);
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        // The break is told by a signal that is ignored unless handled: SIGIO would end the tests.
        leased_ = fd_ != -1 && ::fcntl(fd_, F_SETSIG, SIGURG) == 0 &&
                  ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
    }
    ~LeasedFile() {
        release();
        if (fd_ != -1) ::close(fd_);
    }
    LeasedFile(const LeasedFile&) = delete;
    LeasedFile& operator=(const LeasedFile&) = delete;

    bool leased() const { return leased_; }
    // Lets a blocked open go on; may be called from any thread.
    void release() {
        if (fd_ != -1) ::fcntl(fd_, F_SETLEASE, F_UNLCK);
    }

private:
    int fd_ = -1;
    bool leased_ = false;
};

}  // namespace tramlix::test
