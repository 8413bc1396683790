#include "qt/serial/port_device.h"

namespace tramlix::qt {

// COM1 to COM9 open by their names; from COM10 on only the device namespace's
// form of the name opens.
std::filesystem::path SystemSerialDevice(int number) {
    const std::string name = "COM" + std::to_string(number);
    return number > 9 ? "\\\\.\\" + name : name;
}

// Port N is COMN, whatever the program folder holds; whether it exists is found
// out when it opens.
SerialDevice FindSerialDevice(int number, const std::filesystem::path&) {
    SerialDevice device;
    device.label = "COM" + std::to_string(number);
    device.path = device.label;
    device.key = device.label;
    device.systemName = SystemSerialDevice(number).string();
    return device;
}

// A COM port has no rights of its own for a user: a refusal means that another
// program has it open.
bool MayOpenDevice(const SerialDevice&) { return true; }

// A COM port that opened is a serial device; what it refuses is a setting.
bool IsSerialDevice(const SerialDevice&) { return true; }

}  // namespace tramlix::qt
