#pragma once

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "qt/serial/line_status.h"
#include "qt/serial/port_device.h"
#include "qt/serial/received_bytes.h"
#include "qt/serial/serial_object_qt_settings.h"

namespace tramlix::qt {

// The port itself, made, used and destroyed on the port's thread only: it
// reads the device into the serial object's input buffer as data comes and
// posts the events (receive, line errors, the device gone) in the order they
// happened. Failures throw PlatformError naming the device, of the kind that
// the failure is.
class PortWorker final : public QObject {
public:
    using Post = std::function<void(int code)>;
    // Posted once, after everything the device sent, when it went away.
    static constexpr int kDeviceGone = -1;

    PortWorker(std::unique_ptr<LineStatusSource> lineStatus, ReceivedBytes& received, Post post);
    ~PortWorker() override;

    void open(const SerialDevice& device, const SerialSettings& settings, std::int32_t handshaking);
    // Waits at most about a second for written bytes (not for a device that is gone).
    void close();
    // Checked and set; on an open port they take effect at once.
    void applyLine(const SerialSettings& settings);
    void applyHandshaking(std::int32_t mode);
    void discardInput();
    void write(std::string_view bytes);

private:
    void addXonXoff();
    void drainWrites();
    [[noreturn]] void fail(ErrorKind kind, const std::string& what) const;
    void requireOpen() const;
    std::string describe() const;

    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void closeGone();
    void checkLineStatus();

    std::unique_ptr<LineStatusSource> lineStatus_;
    ReceivedBytes& received_;
    Post post_;
    QSerialPort port_;
    QTimer lineStatusTimer_;

    std::string device_;  // "COM3 (/dev/ttyS2)" while open
    std::int32_t handshaking_ = 0;
    bool gone_ = false;   // the device vanished; the port closes at the next turn
    std::optional<LineStatusCounts> lineCounts_;
};

}  // namespace tramlix::qt
