#pragma once

#include <QSerialPort>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tramlix::qt {

// The system's handle of an open port (a file descriptor, a Windows HANDLE).
using NativeSerialHandle = decltype(std::declval<const QSerialPort&>().handle());

// Running totals of the receive errors a driver has seen on a port since it was
// loaded. Only their growth means anything.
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

// The driver's counters (one implementation per platform).
std::unique_ptr<LineStatusSource> MakeDriverLineStatusSource();

// The comm_event codes of the counters that grew, one per counter, in a fixed
// order: break, framing, overrun, receive buffer overflow, parity.
std::vector<int> LineStatusEvents(const LineStatusCounts& before, const LineStatusCounts& after);

}  // namespace tramlix::qt
