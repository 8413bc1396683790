/*
 * Connects over loopback TCP to an RFB server and, in the constructor, does the handshake that
 * fixes the pixel format and asks for raw encoding only, so it must finish before any other call.
 * Screen, MovePointer and Key each build one client message in network byte order with put16 and
 * put32, and send writes all of it. Screen then blocks in receive until the answering update
 * comes. ListeningPort finds the port to connect to by matching the socket inodes in the process's
 * fd links against the kernel's TCP tables. Any failure throws std::runtime_error.
 */
#pragma once

// A minimal client of the remote framebuffer protocol (RFB 3.3 or 3.8, no security,
// raw pixels), enough to look at a program that runs on Qt's "vnc" platform
// and to move its pointer and press its keys from outside.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tramlix::test {

// X keysyms that the tests press.
namespace keysym {
inline constexpr std::uint32_t Return = 0xFF0D;
inline constexpr std::uint32_t Escape = 0xFF1B;
inline constexpr std::uint32_t Up = 0xFF52;
inline constexpr std::uint32_t Down = 0xFF54;
}  // namespace keysym

// The TCP port on which process `pid` listens, from /proc (the program was
// told to take any free port, so no port number is guessed).
inline std::optional<int> ListeningPort(int pid) {
    // Inode numbers of the process's sockets: a link "socket:[4711]" of 13 characters gives
    // substr(8, 4), which is "4711".
    std::vector<std::string> sockets;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    // The error_code form means a process that has gone yields no entries instead of throwing;
    // unreadable links are skipped below.
    for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.rfind("socket:[", 0) == 0)
            sockets.push_back(target.substr(8, target.size() - 9));
    }
    // Both tables are searched, and the first listening row whose inode belongs to the process
    // decides.
    for (const char* table : {"/proc/net/tcp6", "/proc/net/tcp"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            // sl local rem st tx:rx tr:when retrnsmt uid timeout inode
            std::istringstream fields(line);
            std::string sl, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> sl >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
                timeout >> inode;
            if (state != "0A") continue;  // listening
            for (const std::string& socket : sockets)
                if (socket == inode) return std::stoi(local.substr(local.find(':') + 1), nullptr, 16);
        }
    }
    return std::nullopt;
}

class VncClient {
public:
    explicit VncClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed socket() and a failed connect() both throw, with errno's text.
        if (fd_ == -1 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == -1)
            fail("connect");
        handshake();
    }
    ~VncClient() {
        if (fd_ != -1) ::close(fd_);
    }
    VncClient(const VncClient&) = delete;
    VncClient& operator=(const VncClient&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // A part of the screen as 0xRRGGBB, row by row (the whole screen when no size is given).
    std::vector<std::uint32_t> Screen(int x = 0, int y = 0, int w = 0, int h = 0) {
        // A zero width or height takes the whole screen's, counted from x and y.
        if (w == 0) w = width_;
        if (h == 0) h = height_;
        std::string request(10, '\0');
        request[0] = 3;  // FramebufferUpdateRequest, not incremental
        put16(request, 2, static_cast<std::uint16_t>(x));
        put16(request, 4, static_cast<std::uint16_t>(y));
        put16(request, 6, static_cast<std::uint16_t>(w));
        put16(request, 8, static_cast<std::uint16_t>(h));
        send(request);
        // Pixels that no rectangle of the update covers stay 0, which reads as black.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
        for (;;) {
            const std::string type = receive(1);
            // A bell message is only its type byte, so reading that byte is enough to skip it.
            if (type[0] == 2) continue;  // bell
            if (type[0] != 0) throw std::runtime_error("unexpected message from the server");
            const std::string header = receive(3);
            // The header is one padding byte and then the rectangle count.
            const int rects = get16(header, 1);
            for (int i = 0; i < rects; ++i) {
                const std::string rect = receive(12);
                const int rx = get16(rect, 0), ry = get16(rect, 2);
                const int rw = get16(rect, 4), rh = get16(rect, 6);
                // Only raw encoding was asked for in handshake, so any other encoding cannot be
                // read here.
                if (get32(rect, 8) != 0) throw std::runtime_error("not raw pixels");
                const std::string data = receive(static_cast<std::size_t>(rw) * rh * 4);
                for (int row = 0; row < rh; ++row)
                    for (int col = 0; col < rw; ++col) {
                        // Rectangle coordinates become request-relative ones: rx=50, col=0 and
                        // x=40 give px=10. Pixels outside the requested area are read but dropped.
                        const int px = rx + col - x, py = ry + row - y;
                        if (px < 0 || py < 0 || px >= w || py >= h) continue;
                        const auto* p = reinterpret_cast<const unsigned char*>(data.data()) +
                                        (static_cast<std::size_t>(row) * rw + col) * 4;
                        // p[0] is blue, per the format handshake sets, so the bytes are rearranged
                        // into 0xRRGGBB.
                        pixels[static_cast<std::size_t>(py) * w + px] =
                            (p[2] << 16) | (p[1] << 8) | p[0];
                    }
            }
            // Only the first update after the request is used; the loop repeats only past bells.
            return pixels;
        }
    }

    // RFB PointerEvent: `buttons` is a mask, so 1 presses the first button and 0 releases every
    // button.
    void MovePointer(int x, int y, std::uint8_t buttons = 0) {
        std::string event(6, '\0');
        event[0] = 5;
        event[1] = static_cast<char>(buttons);
        put16(event, 2, static_cast<std::uint16_t>(x));
        put16(event, 4, static_cast<std::uint16_t>(y));
        send(event);
    }

    void Key(std::uint32_t key) {
        // Each key is sent pressed and then released, one KeyEvent each; bytes 2 and 3 stay zero
        // as padding.
        for (char down : {1, 0}) {
            std::string event(8, '\0');
            event[0] = 4;
            event[1] = down;
            put32(event, 4, key);
            send(event);
        }
    }

private:
    void handshake() {
        // Qt's server speaks 3.3, where the server alone picks the security type.
        const std::string version = receive(12);
        if (version.rfind("RFB 003.", 0) != 0) throw std::runtime_error("not an RFB server");
        // A 3.3 server gets 3.3 back, and any other 3.x is answered as 3.8.
        const bool old = version == "RFB 003.003\n";
        send(old ? "RFB 003.003\n" : "RFB 003.008\n");
        if (old) {
            // In 3.3 the server sends a single 32-bit security type, and 1 means none.
            if (get32(receive(4), 0) != 1) throw std::runtime_error("security needed");
        } else {
            const int types = static_cast<unsigned char>(receive(1)[0]);
            const std::string offered = receive(static_cast<std::size_t>(types));
            // In 3.8 the client chooses "none" (1) from the offered list, and a result of 0 means
            // it was accepted.
            if (offered.find('\x01') == std::string::npos) throw std::runtime_error("security needed");
            send(std::string(1, '\x01'));
            if (get32(receive(4), 0) != 0) throw std::runtime_error("refused");
        }
        send(std::string(1, '\x01'));  // share the desktop
        // ServerInit: width and height, a 16-byte pixel format, then the 4-byte length of the
        // name.
        const std::string init = receive(24);
        width_ = get16(init, 0);
        height_ = get16(init, 2);
        // The name is read and dropped so that the next message starts at the right byte.
        receive(get32(init, 20));  // the desktop's name

        // 32-bit true colour, blue in the lowest byte; raw pixels only.
        std::string format(20, '\0');
        // SetPixelFormat: a type byte of 0, three padding bytes, then the 16-byte format.
        format[0] = 0;
        const unsigned char pixel[16] = {32, 24, 0, 1, 0, 255, 0, 255, 0, 255, 16, 8, 0, 0, 0, 0};
        std::memcpy(format.data() + 4, pixel, sizeof pixel);
        send(format);
        std::string encodings(8, '\0');
        // SetEncodings: a type of 2, padding, a count of 1, then a 4-byte encoding left at zero,
        // which is raw.
        encodings[0] = 2;
        put16(encodings, 2, 1);  // one encoding: raw (0)
        send(encodings);
    }

    void send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // MSG_NOSIGNAL makes a closed connection return an error that throws, instead of
            // raising SIGPIPE.
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) fail("send");
            done += static_cast<std::size_t>(n);
        }
    }

    // Waits for the bytes as long as the server takes; a dead server ends it.
    std::string receive(std::size_t size) {
        std::string bytes(size, '\0');
        std::size_t done = 0;
        while (done < size) {
            pollfd poller{fd_, POLLIN, 0};
            // Each chunk waits at most 60 seconds; a timeout or a poll error throws.
            if (::poll(&poller, 1, 60'000) != 1) fail("no answer from the server");
            const ssize_t n = ::recv(fd_, bytes.data() + done, size - done, 0);
            if (n < 0 && errno == EINTR) continue;
            // A return of 0 means the server closed the connection.
            if (n <= 0) fail("recv");
            done += static_cast<std::size_t>(n);
        }
        return bytes;
    }

    // Most significant byte first, as RFB's network order requires.
    static void put16(std::string& s, std::size_t at, std::uint16_t v) {
        s[at] = static_cast<char>(v >> 8);
        s[at + 1] = static_cast<char>(v & 0xFF);
    }
    static void put32(std::string& s, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
    }
    static int get16(const std::string& s, std::size_t at) {
        return (static_cast<unsigned char>(s[at]) << 8) | static_cast<unsigned char>(s[at + 1]);
    }
    static std::uint32_t get32(const std::string& s, std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
        return v;
    }
    [[noreturn]] static void fail(const char* what) {
        throw std::runtime_error(std::string("VNC client: ") + what + ": " + std::strerror(errno));
    }

    // -1 while no socket is open, so the destructor closes only a real descriptor.
    int fd_ = -1;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace tramlix::test
