#pragma once

#include <chrono>

#include "platform/message_loop.h"

namespace tramlix::qt {

// The Qt event loop, entered from a long routine. A loader yields once per
// block, far more often than anything can happen, so a yield lets the events
// run only when a slice of time has passed since the last one did: the window
// still answers at once to the eye, and a yield in between costs a clock read.
class MessageLoopQt final : public MessageLoop {
public:
    void DoEvents() override;

    // How long events may wait for a yield at most.
    static constexpr std::chrono::microseconds kSlice{2000};

private:
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace tramlix::qt
