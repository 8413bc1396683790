#pragma once

#include <QObject>
#include <QThread>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

namespace tramlix::qt {

// A thread with an event loop of its own, where a serial object keeps its port
// so that the device is read while the window's thread is busy. Calls run there
// one at a time while the caller waits; an exception that one throws reaches
// the caller. What the two threads hand over passes through this class's own
// mutex, not only through Qt's event queue, so that a race detector sees it.
class PortThread {
public:
    PortThread();
    // Ends the thread. Objects made on it must be gone by then (a last call).
    ~PortThread();
    PortThread(const PortThread&) = delete;
    PortThread& operator=(const PortThread&) = delete;

    // Never from the port's thread itself.
    void call(const std::function<void()>& work);

private:
    void runWaiting();

    QThread thread_;
    std::mutex mutex_;
    std::condition_variable finished_;
    const std::function<void()>* work_ = nullptr;
    std::exception_ptr error_;
    bool done_ = false;
    QObject* runner_ = nullptr;  // lives on the thread; deleted as it ends
};

// Runs the waiting call when the port's thread gets to it.
class PortThreadRunner final : public QObject {
    Q_OBJECT
public:
    explicit PortThreadRunner(std::function<void()> run) : run_(std::move(run)) {}
    Q_INVOKABLE void run() { run_(); }

private:
    std::function<void()> run_;
};

}  // namespace tramlix::qt
