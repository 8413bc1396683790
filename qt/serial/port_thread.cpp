/*
 * Runs each call's work on the port's own QThread while the caller blocks. call() stores a pointer
 * to the work under the mutex, queues the runner's run slot, and then sleeps on the condition
 * variable. runWaiting() runs the work on the port's thread, keeps any exception and sets done_.
 */
#include "qt/serial/port_thread.h"

#include <QMetaObject>

namespace tramlix::qt {

PortThread::PortThread() {
    auto* runner = new PortThreadRunner([this] { runWaiting(); });
    runner->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, runner, &QObject::deleteLater);
    runner_ = runner;
    thread_.setObjectName(QStringLiteral("serial port"));
    thread_.start();
}

PortThread::~PortThread() {
    thread_.quit();
    thread_.wait();
}

void PortThread::call(const std::function<void()>& work) {
    std::unique_lock lock(mutex_);
    // Only a pointer is kept: the work stays on the caller's stack, and it stays alive because
    // call() does not return before done_ is set.
    work_ = &work;
    done_ = false;
    lock.unlock();
    // By name: the queued call carries nothing that the two threads share.
    QMetaObject::invokeMethod(runner_, "run", Qt::QueuedConnection);
    lock.lock();
    finished_.wait(lock, [this] { return done_; });
    work_ = nullptr;
    if (std::exception_ptr error = std::exchange(error_, nullptr)) std::rethrow_exception(error);
}

void PortThread::runWaiting() {
    const std::function<void()>* work = nullptr;
    {
        const std::lock_guard lock(mutex_);
        work = work_;
    }
    std::exception_ptr error;
    try {
        (*work)();
    } catch (...) {
        error = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        error_ = error;
        done_ = true;
    }
    finished_.notify_one();
}

}  // namespace tramlix::qt
