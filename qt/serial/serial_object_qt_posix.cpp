#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/error_text.h"
#include "platform/errors.h"
#include "platform/path_text.h"
#include "qt/serial/serial_object_qt_device.h"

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
    device.location = QString::fromStdString(device.key);
    return device;
}

ErrorKind OpeningFailureKind(QSerialPort::SerialPortError error, const SerialDevice& device) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return ErrorKind::Missing;
    // A device held elsewhere (locked, or open for exclusive use) is refused as
    // one that this user may not open is.
    case QSerialPort::PermissionError:
        return ::access(device.key.c_str(), R_OK | W_OK) == 0 ? ErrorKind::Busy : ErrorKind::NoPermission;
    // Terminal settings refused: by the device, or by a file that is no device.
    case QSerialPort::UnsupportedOperationError: {
        struct stat status {};
        const bool isDevice = ::stat(device.key.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
        return isDevice ? ErrorKind::RefusedSetting : ErrorKind::Missing;
    }
    case QSerialPort::ResourceError: return ErrorKind::InputOutput;
    default: return ErrorKind::General;
    }
}

QSerialPort::StopBits NativeStopBits(StopBits stopBits) {
    // termios has no 1.5; a UART sends 1.5 stop bits for "two" on 5-bit frames,
    // the only ones that may have them.
    return stopBits == StopBits::One ? QSerialPort::OneStop : QSerialPort::TwoStop;
}

std::string AddSoftwareFlowControl(NativeSerialHandle handle) {
    termios settings{};
    if (::tcgetattr(handle, &settings) == -1) return ErrorText(errno);
    settings.c_cflag |= CRTSCTS;
    // The same flags QSerialPort sets for XON/XOFF alone.
    settings.c_iflag |= IXON | IXOFF | IXANY;
    if (::tcsetattr(handle, TCSANOW, &settings) == -1) return ErrorText(errno);
    return {};
}

void WaitUntilSent(NativeSerialHandle handle, int milliseconds) {
    // tcdrain() could wait for ever on a port held by flow control.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    int queued = 0;
    while (::ioctl(handle, TIOCOUTQ, &queued) == 0 && queued > 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool DeviceGone(NativeSerialHandle handle) {
    pollfd poller{handle, POLLIN, 0};
    if (::poll(&poller, 1, 0) == 1 && (poller.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return true;
    // A hung-up terminal refuses every request with EIO; an unplugged one with ENODEV/ENXIO.
    termios settings{};
    return ::tcgetattr(handle, &settings) == -1;
}

}  // namespace tramlix::qt
