#include "qt/serial/port_device.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <system_error>

#include "platform/error_text.h"
#include "platform/errors.h"
#include "platform/path_text.h"

namespace tramlix::qt {

// Built-in ports first, then the USB adapters a scan of 1 to 30 should find.
std::filesystem::path SystemSerialDevice(int number) {
    struct Range {
        int first, last;
        const char* device;
        int firstIndex;
    };
    constexpr Range kRanges[] = {
        {1, 8, "/dev/ttyS", 0},
        {9, 20, "/dev/ttyUSB", 0},
        {21, 30, "/dev/ttyACM", 0},
        {31, INT_MAX, "/dev/ttyS", 8},
    };
    for (const Range& range : kRanges)
        if (number >= range.first && number <= range.last)
            return range.device + std::to_string(number - range.first + range.firstIndex);
    return "/dev/ttyS" + std::to_string(number);  // no port has a number below 1
}

SerialDevice FindSerialDevice(int number, const std::filesystem::path& programFolder) {
    namespace fs = std::filesystem;
    SerialDevice device;
    device.label = "COM" + std::to_string(number);
    // A COMn entry in the program folder (normally a link to the device) names the
    // port; a dangling link must not fall back to an unrelated /dev/ttyS port.
    const fs::path link = programFolder / device.label;
    std::error_code error;
    const bool linked = fs::symlink_status(link, error).type() != fs::file_type::not_found;
    const fs::path path = linked ? link : SystemSerialDevice(number);
    device.path = PathText(path);
    const fs::path canonical = fs::canonical(path, error);
    if (error)
        throw PlatformError(OpeningErrorKind(error), device.describe() + ": " + ErrorText(error.value()));
    device.key = canonical.string();
    // Messages name the device a link leads to: that is what the user may open or not.
    device.path = PathText(canonical);
    // QSerialPort names its lock file after the real device, so other programs
    // that lock it see the same name.
    device.systemName = device.key;
    return device;
}

// A device locked by another program, or open there for exclusive use, is
// refused as one that this user may not open is.
bool MayOpenDevice(const SerialDevice& device) {
    return ::access(device.key.c_str(), R_OK | W_OK) == 0;
}

// Terminal settings are refused by a device, and by a file that is no device.
bool IsSerialDevice(const SerialDevice& device) {
    struct stat status {};
    return ::stat(device.key.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace tramlix::qt
