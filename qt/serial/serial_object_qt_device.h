#pragma once

#include <QSerialPort>
#include <QString>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "qt/serial/line_status.h"
#include "qt/serial/serial_object_qt_settings.h"

// What the serial object needs of the operating system beyond QSerialPort; one
// implementation per platform (serial_object_qt_posix.cpp, ..._win.cpp).
namespace tramlix::qt {

struct SerialDevice {
    std::string label;  // "COM3"
    std::string path;   // what was looked up, for messages (Windows-1252): "/dev/ttyS2"
    QString location;   // what QSerialPort opens
    std::string key;    // the same for every name of one device

    std::string describe() const { return label + " (" + path + ")"; }
};

// The device that port number `number` names. Throws PlatformError when there
// is none (Missing), or when the way to it can't be followed.
SerialDevice FindSerialDevice(int number, const std::filesystem::path& programFolder);

// The system's device for port number `number` when the program folder names
// none: on Linux 1-8 are /dev/ttyS0-7, 9-20 /dev/ttyUSB0-11, 21-30
// /dev/ttyACM0-9, and 31 on /dev/ttyS8 on.
std::filesystem::path SystemSerialDevice(int number);

// The kind of failure that QSerialPort's `error` on opening the device is.
ErrorKind OpeningFailureKind(QSerialPort::SerialPortError error, const SerialDevice& device);

// The stop bits to give QSerialPort for a sendable frame (FrameIsSendable).
QSerialPort::StopBits NativeStopBits(StopBits stopBits);

// Turns XON/XOFF on in addition to the RTS/CTS that QSerialPort set on the open
// port. Returns an empty text, or what the system said when it failed.
std::string AddSoftwareFlowControl(NativeSerialHandle handle);

// Waits, at most `milliseconds`, until the driver has sent every byte it holds.
void WaitUntilSent(NativeSerialHandle handle, int milliseconds);

// Whether the device behind an open port is gone (unplugged, hung up), as
// opposed to a passing read or write error.
bool DeviceGone(NativeSerialHandle handle);

}  // namespace tramlix::qt
