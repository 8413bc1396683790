#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <utility>

#include "qt/window/termination_signals.h"

namespace tramlix::qt {
namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// The write end of the hook's pipe: all that a signal handler may touch.
std::atomic<int> signalPipe{-1};

extern "C" void OnTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    const int fd = signalPipe.load();
    if (fd != -1) {
        const ssize_t written = ::write(fd, &byte, 1);  // a full pipe has a request waiting already
        (void)written;
    }
    errno = saved;
}

}  // namespace

// A pipe that the handler writes into and the event loop watches.
struct TerminationSignals::Hook {
    explicit Hook(std::function<void()> onRequest) : onRequest_(std::move(onRequest)) {
        // Without a pipe (no file descriptor left) the signals keep ending the program.
        if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) == -1) return;
        notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { arrived(); });
        previousPipe_ = signalPipe.exchange(fds_[1]);
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        ::sigemptyset(&action.sa_mask);
        // Without SA_RESTART: a call of the window's thread that waits (a FIFO's
        // open, a read) fails with EINTR instead of waiting on, so the loop turns
        // and takes the request.
        action.sa_flags = SA_RESETHAND;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &action, &previous_[i]);
    }
    ~Hook() {
        if (!notifier_) return;
        for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
        signalPipe.store(previousPipe_);
        notifier_.reset();
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    void arrived() {
        char bytes[16];
        while (::read(fds_[0], bytes, sizeof bytes) > 0) {
        }
        if (onRequest_) onRequest_();
    }

    std::function<void()> onRequest_;
    int fds_[2] = {-1, -1};
    int previousPipe_ = -1;
    std::array<struct sigaction, kSignals.size()> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : hook_(std::make_unique<Hook>(std::move(onRequest))) {}

TerminationSignals::~TerminationSignals() = default;

}  // namespace tramlix::qt
