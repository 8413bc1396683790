/*
 * Implements the queue's two halves: post() appends codes under the mutex from any thread, and
 * deliver() on the window's thread moves everything posted so far into turn_ and hands each code
 * to the handler outside the lock. The woken_ flag makes only the first post after a delivery ask
 * for a wake-up.
 */
#include "platform/comm_event_queue.h"

#include <utility>

#include "platform/serial_object.h"

namespace tramlix {

CommEventQueue::CommEventQueue(std::function<std::size_t()> waiting) : waiting_(std::move(waiting)) {}

CommEventQueue::~CommEventQueue() = default;

bool CommEventQueue::post(int code) {
    const std::lock_guard lock(mutex_);
    const bool receive = code == comm_event::Receive;
    // A receive already waiting in events_ absorbs this one, so two receives posted before one
    // deliver() become a single entry.
    if (!(receive && receiveWaiting_)) events_.push_back(code);  // a waiting receive takes it in
    receiveWaiting_ = receiveWaiting_ || receive;
    return !std::exchange(woken_, true);
}

bool CommEventQueue::deliver() {
    if (handling_) return false;  // the running handler's deliver() goes on once it returns
    {
        const std::lock_guard lock(mutex_);
        turn_.insert(turn_.end(), events_.begin(), events_.end());
        events_.clear();
        receiveWaiting_ = false;
    }
    const std::weak_ptr<bool> alive = alive_;
    while (!turn_.empty()) {
        const int code = turn_.front();
        turn_.pop_front();
        if (!handler_ || (code == comm_event::Receive && !receiveDue())) continue;
        const Handler handler = handler_;  // the handler may replace itself
        struct Handling {
            const std::weak_ptr<bool>& alive;
            bool& flag;
            ~Handling() {
                if (!alive.expired()) flag = false;
            }
        } handling{alive, handling_};
        handling_ = true;
        handler(code);
        // When the handler destroys the queue, alive_ is freed and this weak copy expires, so the
        // loop returns before touching any member.
        if (alive.expired()) return false;
    }
    const std::lock_guard lock(mutex_);
    woken_ = !events_.empty();
    return woken_;
}

void CommEventQueue::clear() {
    const std::lock_guard lock(mutex_);
    events_.clear();
    receiveWaiting_ = false;
    turn_.clear();
}

bool CommEventQueue::receiveDue() const {
    return threshold_ > 0 && waiting_() >= static_cast<std::size_t>(threshold_);
}

}  // namespace tramlix
