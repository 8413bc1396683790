#pragma once

// Rescues a test whose thread hangs: unless stopped (or destroyed) within its
// patience, it runs `rescue` on a thread of its own, which must let the hung
// thread go on, and remembers that it had to.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tramlix::test {

class Watchdog {
public:
    Watchdog(std::chrono::seconds patience, std::function<void()> rescue)
        : thread_([this, patience, rescue = std::move(rescue)] {
              std::unique_lock lock(mutex_);
              if (stopped_.wait_for(lock, patience, [this] { return stop_; })) return;
              fired_ = true;
              lock.unlock();
              rescue();
          }) {}
    ~Watchdog() { stop(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    bool fired() const { return fired_; }

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace tramlix::test
