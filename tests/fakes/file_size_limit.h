#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <functional>

namespace tramlix::test {

// Runs `body` in a child process whose files can't grow past `bytes`, as on a
// full disk: a write past it fails instead of ending the process. Answers the
// child's exit code (body's answer; 2 when the limit could not be set; -1 when
// the child did not exit).
inline int ExitCodeUnderFileSizeLimit(std::size_t bytes, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{bytes, bytes};
        ::signal(SIGXFSZ, SIG_IGN);
        ::_exit(::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? body() : 2);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace tramlix::test
