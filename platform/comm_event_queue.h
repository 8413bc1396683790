#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace tramlix {

// Turns a serial object's arrivals and line events into OnComm calls. Events
// are posted from any thread and delivered on the window's thread, in the order
// posted, one at a time and never re-entrantly: what is posted while the handler
// runs (it may let the event loop turn) waits until it returns, and then for the
// next turn of the loop, so that a flood never starves the window.
//
// A receive event is delivered only when the bytes waiting at that moment reach
// the threshold, and receive events that wait together are one, since the
// handler takes every waiting byte. Every other code is delivered once each.
// The handler may destroy the queue (by releasing its serial object).
class CommEventQueue {
public:
    using Handler = std::function<void(int code)>;

    // `waiting` says how many received bytes wait to be taken; it is asked on
    // the window's thread only.
    explicit CommEventQueue(std::function<std::size_t()> waiting);
    ~CommEventQueue();
    CommEventQueue(const CommEventQueue&) = delete;
    CommEventQueue& operator=(const CommEventQueue&) = delete;

    // 0: no receive events; n: a receive event needs n waiting bytes.
    void setThreshold(int threshold) { threshold_ = threshold; }
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    // Any thread. True when the window's thread has to be woken to call
    // deliver(): the queue had nothing waiting for it.
    bool post(int code);
    // The window's thread: delivers what was posted before the call (nothing
    // while the handler runs). True when more came meanwhile: the window's
    // thread is to call again at its next turn.
    bool deliver();
    // The window's thread: drops what waits (the port closed).
    void clear();

private:
    bool receiveDue() const;

    std::function<std::size_t()> waiting_;
    int threshold_ = 0;
    Handler handler_;
    bool handling_ = false;
    std::deque<int> turn_;  // what this turn delivers
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::mutex mutex_;  // guards what post() touches
    std::deque<int> events_;
    bool receiveWaiting_ = false;  // events_ holds a receive event
    bool woken_ = false;  // a deliver() is due and will see what is posted
};

}  // namespace tramlix
