#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "qt/serial/port_handle.h"

// The line-status events of a port, from its driver's error counts. No Qt.
namespace tramlix::qt {

// Running totals of the receive errors seen on a port: the driver's own since
// it was loaded, or kept by the source from what the driver reports. Only
// their growth means anything.
struct LineStatusCounts {
    std::uint64_t brk = 0;
    std::uint64_t frame = 0;
    std::uint64_t overrun = 0;
    std::uint64_t bufOverrun = 0;
    std::uint64_t parity = 0;

    bool operator==(const LineStatusCounts&) const = default;
};

// Where the counters come from: the driver on a real port, a fake in tests.
class LineStatusSource {
public:
    virtual ~LineStatusSource() = default;
    // The counters of the open port, or nothing when its driver keeps none.
    virtual std::optional<LineStatusCounts> read(NativeSerialHandle handle) = 0;
};

// The driver's counters, one implementation per platform (line_status_posix.cpp,
// line_status_win.cpp).
std::unique_ptr<LineStatusSource> MakeDriverLineStatusSource();

// The comm_event codes of the counters that grew, one per counter, in a fixed
// order: break, framing, overrun, receive buffer overflow, parity.
std::vector<int> LineStatusEvents(const LineStatusCounts& before, const LineStatusCounts& after);

}  // namespace tramlix::qt
