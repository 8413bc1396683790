#pragma once

#include <functional>
#include <memory>

namespace tramlix::qt {

// The system's requests to end (SIGTERM, SIGHUP, SIGINT on POSIX) reach the
// program as a call on the GUI thread instead of killing it on the spot, so
// that it can close its window in order. A system call that the GUI thread is
// waiting in when one arrives fails with EINTR; the settings file's reads and
// writes give up their step on it rather than wait again (a user's file, never
// a FIFO, is read and written on to the end). A second request of the
// same kind ends the program at once, should the first one hang.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onRequest);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Hook;
    std::unique_ptr<Hook> hook_;
};

}  // namespace tramlix::qt
