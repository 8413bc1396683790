#include "qt/serial/line_status.h"

#include "platform/serial_object.h"

namespace tramlix::qt {

std::vector<int> LineStatusEvents(const LineStatusCounts& before, const LineStatusCounts& after) {
    std::vector<int> events;
    // Counters only grow; a smaller value means the driver was reloaded, not an error.
    const auto grew = [&](std::uint64_t LineStatusCounts::*counter, int code) {
        if (after.*counter > before.*counter) events.push_back(code);
    };
    grew(&LineStatusCounts::brk, comm_event::Break);
    grew(&LineStatusCounts::frame, comm_event::Frame);
    grew(&LineStatusCounts::overrun, comm_event::Overrun);
    grew(&LineStatusCounts::bufOverrun, comm_event::RxOver);
    grew(&LineStatusCounts::parity, comm_event::RxParity);
    return events;
}

}  // namespace tramlix::qt
