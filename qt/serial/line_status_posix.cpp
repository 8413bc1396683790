/*
 * Reads the line-error counters that a Linux serial driver keeps for an open port, using the
 * TIOCGICOUNT request, and copies them into LineStatusCounts. Without that request, or when the
 * driver keeps no counters, it reports that no counts are available.
 */
#include "qt/serial/line_status.h"

#include <sys/ioctl.h>

#if defined(__linux__)
#include <linux/serial.h>
#endif

namespace tramlix::qt {
namespace {

class DriverLineStatusSource final : public LineStatusSource {
public:
    std::optional<LineStatusCounts> read(NativeSerialHandle handle) override {
#if defined(__linux__) && defined(TIOCGICOUNT)
        serial_icounter_struct counts{};
        // Pseudo-terminals and some USB drivers keep no counters: the call fails.
        if (::ioctl(static_cast<int>(handle), TIOCGICOUNT, &counts) == -1) return std::nullopt;
        LineStatusCounts result;
        result.brk = static_cast<unsigned>(counts.brk);
        result.frame = static_cast<unsigned>(counts.frame);
        result.overrun = static_cast<unsigned>(counts.overrun);
        result.bufOverrun = static_cast<unsigned>(counts.buf_overrun);
        result.parity = static_cast<unsigned>(counts.parity);
        return result;
#else
        (void)handle;
        // With no request to make, every call gives no counts, so the worker never starts its
        // line-status timer.
        return std::nullopt;
#endif
    }
};

}  // namespace

std::unique_ptr<LineStatusSource> MakeDriverLineStatusSource() {
    return std::make_unique<DriverLineStatusSource>();
}

}  // namespace tramlix::qt
