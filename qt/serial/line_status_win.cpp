#include "qt/serial/line_status.h"

#include "platform/windows_api.h"

namespace tramlix::qt {
namespace {

// ClearCommError says which errors came since it was last called, not how many;
// each flag adds one to its running total, so that a total grows whenever its
// error came again. What Windows can't tell: how many of one kind came between
// two looks, and the errors that QSerialPort took first: it clears the flags
// itself when the driver signals an error.
class DriverLineStatusSource final : public LineStatusSource {
public:
    std::optional<LineStatusCounts> read(NativeSerialHandle handle) override {
        DWORD errors = 0;
        if (!::ClearCommError(reinterpret_cast<HANDLE>(handle), &errors, nullptr)) return std::nullopt;
        const auto count = [errors](std::uint64_t& total, DWORD flag) {
            if (errors & flag) ++total;
        };
        count(totals_.brk, CE_BREAK);
        count(totals_.frame, CE_FRAME);
        count(totals_.overrun, CE_OVERRUN);
        count(totals_.bufOverrun, CE_RXOVER);
        count(totals_.parity, CE_RXPARITY);
        return totals_;
    }

private:
    LineStatusCounts totals_;
};

}  // namespace

std::unique_ptr<LineStatusSource> MakeDriverLineStatusSource() {
    return std::make_unique<DriverLineStatusSource>();
}

}  // namespace tramlix::qt
