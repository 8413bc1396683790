#include "qt/serial/port_handle.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "platform/windows_api.h"

namespace tramlix::qt {
namespace {

HANDLE AsHandle(NativeSerialHandle handle) { return reinterpret_cast<HANDLE>(handle); }

// The system's messages come in the program's own code page.
std::string LastErrorText() {
    return std::system_category().message(static_cast<int>(::GetLastError()));
}

}  // namespace

std::string AddSoftwareFlowControl(NativeSerialHandle handle) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(AsHandle(handle), &dcb)) return LastErrorText();
    dcb.fOutxCtsFlow = TRUE;
    dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
    // The same flags QSerialPort sets for XON/XOFF alone.
    dcb.fOutX = TRUE;
    dcb.fInX = TRUE;
    if (!::SetCommState(AsHandle(handle), &dcb)) return LastErrorText();
    return {};
}

// ClearCommError takes the line's error flags too; this runs only as the port
// closes, when no more of its events are reported.
void WaitUntilSent(NativeSerialHandle handle, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    DWORD errors = 0;
    COMSTAT status{};
    while (::ClearCommError(AsHandle(handle), &errors, &status) && status.cbOutQue > 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// GetCommState leaves the error flags to the line-status source. A device that
// is gone fails it with a device error: those QSerialPort takes for a removed
// device, and the system's own for a device that is not there.
bool DeviceGone(NativeSerialHandle handle) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (::GetCommState(AsHandle(handle), &dcb)) return false;
    switch (::GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_BAD_COMMAND:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case ERROR_GEN_FAILURE:
    case ERROR_INVALID_HANDLE:
        return true;
    default:
        return false;
    }
}

// A DCB has 1.5 stop bits of its own.
StopBits NativeStopBits(StopBits stopBits) { return stopBits; }

}  // namespace tramlix::qt
