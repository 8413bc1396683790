#pragma once

#include <filesystem>
#include <string>

// Which device a port number names, and what a refusal to open it means. No
// Qt: one implementation per platform (port_device_posix.cpp, port_device_win.cpp).
namespace tramlix::qt {

struct SerialDevice {
    std::string label;       // "COM3"
    std::string path;        // what was looked up, for messages (Windows-1252): "/dev/ttyS2"
    std::string key;         // the same for every name of one device
    std::string systemName;  // what the system opens: "/dev/ttyS2", "\\.\COM12"

    // "COM3 (/dev/ttyS2)"; the label alone where the path says no more.
    std::string describe() const { return path == label ? label : label + " (" + path + ")"; }
};

// The device that port number `number` names. Throws PlatformError when the
// way to it can't be followed (Missing when there is none). Windows finds a
// missing port only when it opens it.
SerialDevice FindSerialDevice(int number, const std::filesystem::path& programFolder);

// The system's device for port number `number` when the program folder names
// none: on Windows COMN (\\.\COMN past 9: the only form the system opens
// there); elsewhere 1-8 are /dev/ttyS0-7, 9-20 /dev/ttyUSB0-11,
// 21-30 /dev/ttyACM0-9, and 31 on /dev/ttyS8 on.
std::filesystem::path SystemSerialDevice(int number);

// Whether this user may read and write the device: when it may, a refusal to
// open it means that it is held elsewhere.
bool MayOpenDevice(const SerialDevice& device);

// Whether the device is a serial device at all (a COMn entry may lead to a
// plain file): one that is refuses its settings, one that isn't is missing.
bool IsSerialDevice(const SerialDevice& device);

}  // namespace tramlix::qt
