/*
 * Checks how a serial object turns growth in the driver's line-error counters into OnComm events.
 * A pure test pins LineStatusEvents, which compares two snapshots of the counters. The fixture
 * tests give a SerialObjectQt a FakeLineStatus whose counters the test moves through a shared,
 * mutex-guarded DriverCounters, while the object reads them from its port's thread. They expect
 * errors after the data they came with, one report even without data, none for growth before
 * opening, none after a release from inside the handler, and only data when the driver has no
 * counters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "qt/serial/line_status.h"
#include "tests/qt/serial_fixture.h"

namespace tramlix::test {
namespace {

using qt::LineStatusCounts;

// Each case raises a single counter. Growth of 5 still gives one event, and a value below the
// earlier one gives none. With all five grown by 1, the events come as Break, Frame, Overrun,
// RxOver, RxParity.
TEST(LineStatusEvents, OneEventPerCounterThatGrew) {
    struct Case {
        std::uint64_t LineStatusCounts::*counter;
        int code;
    };
    const Case cases[] = {
        {&LineStatusCounts::brk, comm_event::Break},
        {&LineStatusCounts::frame, comm_event::Frame},
        {&LineStatusCounts::overrun, comm_event::Overrun},
        {&LineStatusCounts::bufOverrun, comm_event::RxOver},
        {&LineStatusCounts::parity, comm_event::RxParity},
    };
    const LineStatusCounts before{3, 3, 3, 3, 3};
    for (const Case& c : cases) {
        LineStatusCounts after = before;
        after.*c.counter += 5;  // several errors since the last look: one event
        EXPECT_EQ(qt::LineStatusEvents(before, after), std::vector<int>{c.code});
        after.*c.counter = 1;  // a reloaded driver starts again from 0
        EXPECT_TRUE(qt::LineStatusEvents(before, after).empty());
    }
    EXPECT_TRUE(qt::LineStatusEvents(before, before).empty());
    EXPECT_EQ(qt::LineStatusEvents(before, LineStatusCounts{4, 4, 4, 4, 4}),
              (std::vector<int>{comm_event::Break, comm_event::Frame, comm_event::Overrun,
                                comm_event::RxOver, comm_event::RxParity}));
}

// Counters that the test moves, standing in for a UART driver; counts the looks.
// The object looks from its port's thread.
struct DriverCounters {
    // Guards both counts and looks, because the test thread edits them while the object's port
    // thread reads them.
    std::mutex mutex;
    // An empty optional stands for a driver that gives no counters, as the last test sets up.
    std::optional<LineStatusCounts> counts = LineStatusCounts{7, 7, 7, 7, 7};
    int looks = 0;

    void change(const std::function<void(std::optional<LineStatusCounts>&)>& edit) {
        const std::lock_guard lock(mutex);
        edit(counts);
    }
    int looked() {
        const std::lock_guard lock(mutex);
        return looks;
    }
};

class FakeLineStatus : public qt::LineStatusSource {
public:
    explicit FakeLineStatus(std::shared_ptr<DriverCounters> driver) : driver_(std::move(driver)) {}
    // Ignores the handle. Each call counts as one look and returns a copy of the counts taken
    // under the lock.
    std::optional<LineStatusCounts> read(qt::NativeSerialHandle) override {
        const std::lock_guard lock(driver_->mutex);
        ++driver_->looks;
        return driver_->counts;
    }

private:
    std::shared_ptr<DriverCounters> driver_;
};

class SerialLineStatus : public SerialFixture {
protected:
    std::unique_ptr<qt::SerialObjectQt> makeObjectWithCounters() {
        return std::make_unique<qt::SerialObjectQt>(folder(), std::make_unique<FakeLineStatus>(driver_));
    }
    // Lets the object look at the counters a few more times.
    bool waitForMoreLooks() {
        // Example: with 10 looks so far it waits for 13, within the default 10-second limit.
        const int until = driver_->looked() + 3;
        return waitFor([&] { return driver_->looked() >= until; });
    }
    void grow(std::uint64_t LineStatusCounts::*counter, std::uint64_t by) {
        // Dereferences the optional, so it must not be called once counts has been reset.
        driver_->change([&](auto& counts) { (*counts).*counter += by; });
    }
    std::shared_ptr<DriverCounters> driver_ = std::make_shared<DriverCounters>();
};

TEST_F(SerialLineStatus, ErrorsFollowTheDataTheyCameWith) {
    auto object = makeObjectWithCounters();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    // Both counters grow before any byte arrives. The Receive event for "A" is expected first,
    // then Frame, then RxParity.
    grow(&LineStatusCounts::frame, 1);
    grow(&LineStatusCounts::parity, 2);
    pty_.write("A");
    EXPECT_TRUE(waitFor([&] { return recorder.events.size() >= 3; }));
    EXPECT_EQ(recorder.events,
              (std::vector<int>{comm_event::Receive, comm_event::Frame, comm_event::RxParity}));
    EXPECT_EQ(recorder.bytes, "A");
}

TEST_F(SerialLineStatus, ErrorsWithoutDataAreStillReported) {
    auto object = makeObjectWithCounters();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    grow(&LineStatusCounts::brk, 1);
    grow(&LineStatusCounts::overrun, 1);
    // No byte is written, so these events can only come from the object's own periodic looks.
    EXPECT_TRUE(waitFor([&] { return recorder.events.size() >= 2; }));
    EXPECT_EQ(recorder.events, (std::vector<int>{comm_event::Break, comm_event::Overrun}));
    // Three more looks with unchanged counters must add nothing: growth is measured from what was
    // last seen.
    ASSERT_TRUE(waitForMoreLooks());
    EXPECT_EQ(recorder.events.size(), 2u) << "reported once, not at every look";
}

TEST_F(SerialLineStatus, ErrorsBeforeOpeningAreNotReported) {
    // Frame goes from 7 to 17 before the object exists. Only Receive is expected, so the baseline
    // is the counts found at opening.
    grow(&LineStatusCounts::frame, 10);  // counted while another program had the port
    auto object = makeObjectWithCounters();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    pty_.write("B");
    EXPECT_TRUE(waitFor([&] { return recorder.bytes == "B"; }));
    ASSERT_TRUE(waitForMoreLooks());
    EXPECT_EQ(recorder.events, std::vector<int>{comm_event::Receive});
}

// Errors without data are found by the line-status timer: releasing the object
// inside that event must leave the timer alive until Qt has left its signal.
TEST_F(SerialLineStatus, ReleasingTheObjectOnAnErrorEventIsSafe) {
    auto object = makeObjectWithCounters();
    int calls = 0;
    object->setOnComm([&] {
        ++calls;
        // Destroys the object inside its own handler. Two counters grew, yet calls must stay 1, so
        // the Frame event is never delivered.
        object.reset();
    });
    start(*object);
    grow(&LineStatusCounts::brk, 1);
    grow(&LineStatusCounts::frame, 1);
    EXPECT_TRUE(waitFor([&] { return !object; }));
    // Opening COM1 again shows that the released object let go of the device.
    auto next = makeObjectWithCounters();
    start(*next);
    EXPECT_TRUE(next->portOpen());
    EXPECT_EQ(calls, 1) << "no event after the release";
}

TEST_F(SerialLineStatus, DriverWithoutCountersReportsOnlyData) {
    // From here on read returns nothing, so grow must not be called in this test.
    driver_->change([](auto& counts) { counts.reset(); });
    auto object = makeObjectWithCounters();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    pty_.write("C");
    EXPECT_TRUE(waitFor([&] { return recorder.bytes == "C"; }));
    EXPECT_EQ(recorder.events, std::vector<int>{comm_event::Receive});
}

}  // namespace
}  // namespace tramlix::test
