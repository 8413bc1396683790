#pragma once

// Holds the window's thread of a running program (its main thread) the way a
// long step holds it, while the program's other threads run on: the thread is
// stopped under ptrace, which a parent may do to its child.

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tramlix::test {

// The machine does not let a parent trace its child (Yama's ptrace_scope 3, or
// a container without the capability).
struct TracingForbidden : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeldWindowThread {
public:
    explicit HeldWindowThread(int pid) : pid_(pid) {
        if (::ptrace(PTRACE_SEIZE, pid_, nullptr, nullptr) == -1) {
            const int error = errno;
            const std::string why = std::string("ptrace: ") + std::strerror(error);
            if (error == EPERM) throw TracingForbidden(why);
            throw std::runtime_error(why);
        }
        // Held only where it waits for events, so that it holds no lock another
        // thread of the program needs.
        for (;;) {
            ::ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr);
            int status = 0;
            if (::waitpid(pid_, &status, __WALL) != pid_ || !WIFSTOPPED(status))
                throw std::runtime_error("the program did not stop");
            const bool interrupted = (status >> 16) == PTRACE_EVENT_STOP;
            if (interrupted && WaitsForEvents()) return;
            // A signal that came meanwhile goes on to the program.
            const long signal = interrupted ? 0 : WSTOPSIG(status);
            ::ptrace(PTRACE_CONT, pid_, nullptr, reinterpret_cast<void*>(signal));
        }
    }
    ~HeldWindowThread() { Release(); }
    HeldWindowThread(const HeldWindowThread&) = delete;
    HeldWindowThread& operator=(const HeldWindowThread&) = delete;

    void Release() {
        if (pid_ > 0) ::ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
        pid_ = -1;
    }

private:
    bool WaitsForEvents() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/syscall");
        long number = -1;
        in >> number;
#ifdef SYS_poll
        if (number == SYS_poll) return true;
#endif
        return number == SYS_ppoll;
    }

    int pid_;
};

}  // namespace tramlix::test
