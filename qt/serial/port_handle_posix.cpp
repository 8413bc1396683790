#include "qt/serial/port_handle.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/error_text.h"

namespace tramlix::qt {

std::string AddSoftwareFlowControl(NativeSerialHandle handle) {
    const int fd = static_cast<int>(handle);
    termios settings{};
    if (::tcgetattr(fd, &settings) == -1) return ErrorText(errno);
    settings.c_cflag |= CRTSCTS;
    // The same flags QSerialPort sets for XON/XOFF alone.
    settings.c_iflag |= IXON | IXOFF | IXANY;
    if (::tcsetattr(fd, TCSANOW, &settings) == -1) return ErrorText(errno);
    return {};
}

void WaitUntilSent(NativeSerialHandle handle, int milliseconds) {
    // tcdrain() could wait for ever on a port held by flow control.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    int queued = 0;
    while (::ioctl(static_cast<int>(handle), TIOCOUTQ, &queued) == 0 && queued > 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool DeviceGone(NativeSerialHandle handle) {
    const int fd = static_cast<int>(handle);
    pollfd poller{fd, POLLIN, 0};
    if (::poll(&poller, 1, 0) == 1 && (poller.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return true;
    // A hung-up terminal refuses every request with EIO; an unplugged one with ENODEV/ENXIO.
    termios settings{};
    return ::tcgetattr(fd, &settings) == -1;
}

// termios has no 1.5; a UART sends 1.5 stop bits for "two" on 5-bit frames,
// the only ones that may have them.
StopBits NativeStopBits(StopBits stopBits) {
    return stopBits == StopBits::One ? StopBits::One : StopBits::Two;
}

}  // namespace tramlix::qt
