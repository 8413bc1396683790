// A termination signal reaches the program while the window's thread sits in a
// system call (a FIFO's open, a read that waits for a writer): the call gives
// way, so the event loop turns and takes the request.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "qt/window/termination_signals.h"
#include "tests/qt/real_window.h"
#include "tests/qt/watchdog.h"

namespace tramlix::test {
namespace {

// Whether thread `tid` of this process is inside the system call `number`.
bool InSystemCall(pid_t tid, long number) {
    std::ifstream state("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long current = -1;
    return state >> current && current == number;
}

TEST(TerminationSignals, ARequestInterruptsABlockedCallAndTheLoopTakesIt) {
    bool requested = false;
    qt::TerminationSignals hook([&] { requested = true; });
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);

    // The signal goes to this thread once it waits in the read below.
    const pthread_t window = ::pthread_self();
    const pid_t tid = ::gettid();
    std::atomic<bool> done{false};
    std::thread sender([&] {
        while (!done && !InSystemCall(tid, SYS_read)) std::this_thread::yield();
        if (!done) ::pthread_kill(window, SIGTERM);
    });
    Watchdog watchdog(std::chrono::seconds(30), [&] { (void)::write(fds[1], "x", 1); });

    char byte = 0;
    const ssize_t got = ::read(fds[0], &byte, 1);
    const int error = errno;
    done = true;
    watchdog.stop();
    sender.join();
    ::close(fds[0]);
    ::close(fds[1]);

    EXPECT_FALSE(watchdog.fired()) << "the read went on waiting after the signal";
    EXPECT_EQ(got, -1);
    EXPECT_EQ(error, EINTR);
    EXPECT_TRUE(WaitFor([&] { return requested; }));
}

}  // namespace
}  // namespace tramlix::test
