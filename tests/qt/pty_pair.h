#pragma once

// A pseudo-terminal pair standing in for a serial line: the code under test opens
// the slave (through a COMn link), the test plays the far end on the master.
// Header-only so that benchmarks can use it too.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tramlix::test {

class PtyPair {
public:
    // The slave is kept open (raw, no echo) so that bytes written before the code
    // under test opens it wait in the line and are not echoed back.
    PtyPair() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == -1) fail("openpty");
        slavePath_ = name;
        termios raw{};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
    ~PtyPair() {
        closeMaster();
        if (slave_ != -1) ::close(slave_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    int masterFd() const { return master_; }
    // Only for looking at the line settings (tcgetattr); the test never reads it.
    int slaveFd() const { return slave_; }
    const std::string& slavePath() const { return slavePath_; }

    // Writes every byte to the far end's side (blocking).
    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(master_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail("write to pty master");
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // What has arrived at the far end so far, without waiting.
    std::string readAvailable() {
        std::string bytes;
        char chunk[4096];
        pollfd poller{master_, POLLIN, 0};
        while (::poll(&poller, 1, 0) == 1 && (poller.revents & POLLIN)) {
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n <= 0) break;
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    // Waits until bytes written to the master are readable on the slave side.
    bool waitSlaveReadable(std::chrono::milliseconds timeout) const {
        pollfd poller{slave_, POLLIN, 0};
        return ::poll(&poller, 1, static_cast<int>(timeout.count())) == 1;
    }

    // The far end goes away: the slave hangs up.
    void closeMaster() {
        if (master_ != -1) ::close(master_);
        master_ = -1;
    }

private:
    [[noreturn]] static void fail(const char* what) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
    }

    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

// Makes port number `number` name `device` for a program in `folder`.
inline void linkComPort(const std::filesystem::path& folder, int number, const std::string& device) {
    std::filesystem::create_symlink(device, folder / ("COM" + std::to_string(number)));
}

// Makes every port number that `folder` does not link yet name a missing device:
// a program started there (a scan of its ports, a port number from no settings)
// then never reaches the machine's own serial ports, /dev/ttyS*, which may be a
// console or have a device on them, and which only root may open.
inline void hideMachinePorts(const std::filesystem::path& folder) {
    constexpr int kBeyondAnyScan = 99;
    for (int number = 1; number <= kBeyondAnyScan; ++number) {
        const auto link = folder / ("COM" + std::to_string(number));
        std::error_code error;
        if (std::filesystem::symlink_status(link, error).type() == std::filesystem::file_type::not_found)
            std::filesystem::create_symlink(folder / "no-such-device", link);
    }
}

}  // namespace tramlix::test
