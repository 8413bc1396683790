/*
 * Tests CommEventQueue, which takes event codes from a port and hands them to a handler in turns
 * of the window's loop. QueueRig feeds the queue a count of waiting bytes that the test sets and
 * records what reaches the handler. The tests pin these rules: a receive event needs the waiting
 * count to reach the threshold, receives that wait together become one, post reports whether the
 * window must be woken, and deliver reports whether another turn is needed. They also check that
 * events posted during a turn wait for the next one, and that a handler may clear the queue,
 * destroy it or replace itself. The last test posts from a second thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/comm_event_queue.h"
#include "platform/serial_object.h"

namespace tramlix::test {
namespace {

using comm_event::Break;
using comm_event::Frame;
using comm_event::Receive;

// A queue over a count of waiting bytes that the test sets; its handler records
// each code and, for a receive event, takes every waiting byte as OnComm does.
struct QueueRig {
    explicit QueueRig(int threshold = 1) {
        queue->setThreshold(threshold);
        // The handler records the code before running during, so during sees the current code in
        // delivered. Because a receive empties waiting, a later receive in the same rig fails the
        // threshold unless the test refills it.
        queue->setHandler([this](int code) {
            delivered.push_back(code);
            if (code == Receive && takesBytes) waiting = 0;
            if (during) during(code);
        });
    }
    // As the window's thread does: each turn of its loop delivers what waits.
    void post(int code) {
        queue->post(code);
        // queue is checked before each deliver because a handler may reset it; the loop ends when
        // deliver reports nothing left for a further turn.
        while (queue && queue->deliver()) {
        }
    }

    std::size_t waiting = 0;
    bool takesBytes = true;
    std::vector<int> delivered;
    std::function<void(int)> during;  // more of the handler
    // The count lambda reads waiting each time the queue asks, so assigning waiting changes what
    // the threshold check sees.
    std::unique_ptr<CommEventQueue> queue = std::make_unique<CommEventQueue>([this] { return waiting; });
};

TEST(CommEventQueue, ReceiveEventsNeedTheThresholdOtherCodesDoNot) {
    const struct {
        int threshold;
        std::size_t waiting;
        bool delivered;
    } cases[] = {
        {1, 0, false}, {1, 1, true}, {1, 500, true}, {3, 2, false}, {3, 3, true}, {0, 100, false},
    };
    // Each case posts Receive, then Frame. Frame always arrives, and Receive only when enough
    // bytes wait: threshold 3 drops it with 2 waiting and passes it with 3. Threshold 0 drops it
    // even with 100 waiting.
    for (const auto& c : cases) {
        QueueRig rig(c.threshold);
        rig.waiting = c.waiting;
        rig.post(Receive);
        rig.post(Frame);
        const std::vector<int> expected =
            c.delivered ? std::vector<int>{Receive, Frame} : std::vector<int>{Frame};
        EXPECT_EQ(rig.delivered, expected) << "threshold " << c.threshold << ", " << c.waiting << " waiting";
    }
}

TEST(CommEventQueue, WhatComesWhileTheHandlerRunsWaitsForItAndReceivesAreOne) {
    QueueRig rig;
    int depth = 0, deepest = 0;
    rig.during = [&](int) {
        deepest = std::max(deepest, ++depth);
        // On the first delivery, six codes are posted from inside the handler. The nested post's
        // deliver loop must not run the handler again, so delivered stays at one entry.
        if (rig.delivered.size() == 1) {
            // The handler lets the event loop turn while data and errors come.
            rig.waiting = 5;
            for (const int code : {Receive, Frame, Receive, Break, Frame, Receive}) rig.post(code);
            EXPECT_EQ(rig.delivered.size(), 1u) << "delivered inside the handler";
        }
        --depth;
    };
    rig.waiting = 1;
    rig.post(Receive);
    // After the first Receive, the three inner Receives arrive as one, at the place of the first
    // of them, followed by Frame, Break, Frame. waiting = 5 lets that merged receive pass the
    // threshold.
    EXPECT_EQ(rig.delivered, (std::vector<int>{Receive, Receive, Frame, Break, Frame}));
    EXPECT_EQ(deepest, 1);
}

// However many arrivals a busy window missed, one receive event stands for them.
TEST(CommEventQueue, ReceiveEventsThatWaitTogetherAreOne) {
    QueueRig rig;
    // With takesBytes off, waiting stays at 3, so every receive would pass the threshold; only the
    // merging can explain a single Receive.
    rig.takesBytes = false;
    rig.waiting = 3;
    for (const int code : {Receive, Frame, Receive, Receive, Frame}) rig.queue->post(code);
    rig.queue->deliver();
    EXPECT_EQ(rig.delivered, (std::vector<int>{Receive, Frame, Frame}));
}

// Here waiting is 0, so the posted Receive fails the threshold and only Frame and Break are
// delivered.
TEST(CommEventQueue, TheWindowIsWokenOnceForWhatWaitsTogether) {
    QueueRig rig;
    EXPECT_TRUE(rig.queue->post(Frame));
    EXPECT_FALSE(rig.queue->post(Break)) << "a wake is on its way";
    EXPECT_FALSE(rig.queue->post(Receive));
    rig.queue->deliver();
    EXPECT_EQ(rig.delivered, (std::vector<int>{Frame, Break}));
    EXPECT_TRUE(rig.queue->post(Frame)) << "everything was delivered: the next event wakes again";
}

TEST(CommEventQueue, WhatComesDuringATurnWaitsForTheNextOne) {
    QueueRig rig;
    rig.during = [&](int code) {
        // The Break is posted inside the handler, during a turn. Deliver must leave it for the
        // next turn and return true.
        if (code == Frame && rig.delivered.size() == 1) rig.queue->post(Break);
    };
    rig.queue->post(Frame);
    EXPECT_TRUE(rig.queue->deliver()) << "more to deliver at the next turn";
    EXPECT_EQ(rig.delivered, std::vector<int>{Frame});
    // The Frame posted between turns joins the Break. The second deliver hands over both and
    // returns false.
    EXPECT_FALSE(rig.queue->post(Frame)) << "the next turn is asked for already";
    EXPECT_FALSE(rig.queue->deliver());
    EXPECT_EQ(rig.delivered, (std::vector<int>{Frame, Break, Frame}));
}

TEST(CommEventQueue, ClearingDropsWhatWaitsAlsoFromInsideTheHandler) {
    QueueRig rig;
    rig.queue->post(Frame);
    rig.queue->post(Break);
    rig.queue->clear();
    rig.queue->deliver();
    EXPECT_TRUE(rig.delivered.empty());

    // The handler posts and then clears. Both the Break it posted and the Receive still queued
    // behind the Frame are dropped, so deliver returns false.
    rig.during = [&](int code) {
        if (code != Frame) return;
        rig.queue->post(Break);
        rig.queue->clear();  // the port closes inside OnComm
    };
    rig.queue->post(Frame);
    rig.queue->post(Receive);
    rig.waiting = 1;
    EXPECT_FALSE(rig.queue->deliver());
    EXPECT_EQ(rig.delivered, std::vector<int>{Frame});
    EXPECT_TRUE(rig.queue->post(Break)) << "the queue still wakes after a clear";
}

TEST(CommEventQueue, TheHandlerMayDestroyTheQueueOrReplaceItself) {
    QueueRig rig;
    // Resetting the unique_ptr inside the handler destroys the queue mid-deliver. The Break posted
    // earlier must never reach the handler.
    rig.during = [&](int) { rig.queue.reset(); };
    rig.queue->post(Frame);
    rig.queue->post(Break);
    rig.queue->deliver();
    EXPECT_EQ(rig.delivered, std::vector<int>{Frame}) << "nothing after the queue is gone";

    std::vector<int> second;
    CommEventQueue queue([] { return std::size_t{0}; });
    // The first call installs a new handler, then records the negated code; the Break goes to the
    // replacement. The signs show which handler ran.
    queue.setHandler([&](int code) {
        queue.setHandler([&](int next) { second.push_back(next); });
        second.push_back(-code);
    });
    queue.post(Frame);
    queue.post(Break);
    queue.deliver();
    EXPECT_EQ(second, (std::vector<int>{-Frame, Break}));
}

// The port's thread posts, the window's thread delivers when woken: each code
// once, in order.
TEST(CommEventQueue, EventsFromAnotherThreadComeOnceEachInOrder) {
    // Codes start at 3000, so each delivered value gives its index for the order check.
    constexpr int kEvents = 20000;
    std::vector<int> delivered;
    CommEventQueue queue([] { return std::size_t{0}; });
    queue.setHandler([&](int code) { delivered.push_back(code); });
    std::mutex mutex;
    std::condition_variable wake;
    bool woken = false;
    std::thread port([&] {
        for (int code = 3000; code < 3000 + kEvents; ++code) {
            // Only a post that returns true wakes the consumer. Setting woken under the mutex
            // keeps the wake from being lost between the consumer's check and its wait.
            if (!queue.post(code)) continue;
            const std::lock_guard lock(mutex);
            woken = true;
            wake.notify_one();
        }
    });
    while (delivered.size() < static_cast<std::size_t>(kEvents)) {
        std::unique_lock lock(mutex);
        // The one-minute timeout breaks the loop, so a lost wake fails the size assertion instead
        // of hanging the test.
        if (!wake.wait_for(lock, std::chrono::minutes(1), [&] { return woken; })) break;
        // The deliver result is kept as woken. If codes arrived during the turn, the next loop
        // pass delivers them without waiting for a notify.
        woken = queue.deliver();  // more came: the next turn delivers it
    }
    port.join();
    ASSERT_EQ(delivered.size(), static_cast<std::size_t>(kEvents));
    for (int i = 0; i < kEvents; ++i) ASSERT_EQ(delivered[i], 3000 + i);
}

}  // namespace
}  // namespace tramlix::test
