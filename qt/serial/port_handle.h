#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/serial_settings.h"

// What the serial object does to an open port beyond what QSerialPort offers.
// No Qt: one implementation per platform (port_handle_posix.cpp, port_handle_win.cpp).
namespace tramlix::qt {

// The system's handle of an open port, as a number wide enough for a file
// descriptor and a Windows HANDLE alike.
using NativeSerialHandle = std::intptr_t;

// QSerialPort::handle() (an int, or a HANDLE on Windows) as a NativeSerialHandle.
template <typename Handle>
NativeSerialHandle AsNativeSerialHandle(Handle handle) {
    if constexpr (std::is_pointer_v<Handle>)
        return reinterpret_cast<NativeSerialHandle>(handle);
    else
        return static_cast<NativeSerialHandle>(handle);
}

// Turns XON/XOFF on in addition to the RTS/CTS that QSerialPort set on the open
// port. Returns an empty text, or what the system said when it failed.
std::string AddSoftwareFlowControl(NativeSerialHandle handle);

// Waits, at most `milliseconds`, until the driver has sent every byte it holds.
void WaitUntilSent(NativeSerialHandle handle, int milliseconds);

// Whether the device behind an open port is gone (unplugged, hung up), as
// opposed to a passing read or write error.
bool DeviceGone(NativeSerialHandle handle);

// The stop bits to ask the system for, for a sendable frame (FrameIsSendable).
StopBits NativeStopBits(StopBits stopBits);

}  // namespace tramlix::qt
