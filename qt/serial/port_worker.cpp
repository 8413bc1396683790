#include "qt/serial/port_worker.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/serial_object.h"
#include "qt/base/qstring_bytes.h"
#include "qt/serial/port_handle.h"

namespace tramlix::qt {
namespace {

// How long closing waits for written bytes that the device has not taken yet
// (a stalled flow control must not hang the window for ever).
constexpr int kDrainMilliseconds = 1000;
// Drivers report line errors without an event of their own; their counters are
// looked at whenever data arrives and at this pace otherwise.
constexpr int kLineStatusMilliseconds = 250;

}  // namespace

PortWorker::PortWorker(std::unique_ptr<LineStatusSource> lineStatus, ReceivedBytes& received, Post post)
    : lineStatus_(std::move(lineStatus)), received_(received), post_(std::move(post)) {
    connect(&port_, &QSerialPort::readyRead, this, &PortWorker::onReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &PortWorker::onError);
    lineStatusTimer_.setInterval(kLineStatusMilliseconds);
    connect(&lineStatusTimer_, &QTimer::timeout, this, &PortWorker::checkLineStatus);
}

PortWorker::~PortWorker() { close(); }

void PortWorker::open(const SerialDevice& device, const SerialSettings& settings,
                      std::int32_t handshaking) {
    device_ = device.describe();
    gone_ = false;
    try {
        port_.setPortName(QString::fromStdString(device.systemName));
        applyLine(settings);
        applyHandshaking(handshaking);
        if (!port_.open(QIODevice::ReadWrite))
            throw PlatformError(OpeningFailureKind(port_.error(), device),
                                device_ + ": " + QStringToBytes(port_.errorString()));
        if (handshaking_ == 3) addXonXoff();
    } catch (...) {
        if (port_.isOpen()) port_.close();
        device_.clear();
        throw;
    }
    if (lineStatus_) lineCounts_ = lineStatus_->read(AsNativeSerialHandle(port_.handle()));
    if (lineCounts_) lineStatusTimer_.start();
}

void PortWorker::close() {
    lineStatusTimer_.stop();
    if (port_.isOpen()) {
        const QSignalBlocker quiet(port_);  // no events from inside a close
        if (!gone_) drainWrites();
        port_.close();
    }
    device_.clear();
    gone_ = false;
    lineCounts_.reset();
}

// What QSerialPort keeps takes effect at once on an open port. A port with both
// handshakes loses XON/XOFF whenever QSerialPort rewrites the line settings.
void PortWorker::applyLine(const SerialSettings& settings) {
    if (!FrameIsSendable(settings))
        throw PlatformError(ErrorKind::RefusedSetting, describe() + ": 1.5 stop bits need 5 data bits");
    const bool done = port_.setBaudRate(settings.baudRate) &&
                      port_.setParity(ToQtParity(settings.parity)) &&
                      port_.setDataBits(ToQtDataBits(settings.dataBits)) &&
                      port_.setStopBits(ToQtStopBits(NativeStopBits(settings.stopBits)));
    if (!done) fail(ErrorKind::RefusedSetting, "the port refused the settings");
    if (port_.isOpen() && handshaking_ == 3) addXonXoff();
}

void PortWorker::applyHandshaking(std::int32_t mode) {
    const QSerialPort::FlowControl flow = mode == 0   ? QSerialPort::NoFlowControl
                                          : mode == 1 ? QSerialPort::SoftwareControl
                                                      : QSerialPort::HardwareControl;
    if (!port_.setFlowControl(flow)) fail(ErrorKind::RefusedSetting, "the port refused the handshaking");
    handshaking_ = mode;
    if (port_.isOpen() && mode == 3) addXonXoff();
}

void PortWorker::discardInput() {
    requireOpen();
    // Clears QSerialPort's buffer and what the driver holds, then what was read before.
    if (!port_.clear(QSerialPort::Input)) fail(ErrorKind::InputOutput, "discarding the input failed");
    received_.clear();
}

void PortWorker::write(std::string_view bytes) {
    requireOpen();
    if (bytes.empty()) return;
    // QSerialPort keeps what the device can't take yet and sends it from this thread's loop.
    const qint64 written = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size())) fail(ErrorKind::InputOutput, "writing failed");
}

// QSerialPort offers RTS/CTS or XON/XOFF; both at once needs the system's own flags.
void PortWorker::addXonXoff() {
    const std::string error = AddSoftwareFlowControl(AsNativeSerialHandle(port_.handle()));
    if (!error.empty())
        throw PlatformError(ErrorKind::RefusedSetting, describe() + ": XON/XOFF handshaking: " + error);
}

void PortWorker::drainWrites() {
    QElapsedTimer clock;
    clock.start();
    while (port_.bytesToWrite() > 0 && clock.elapsed() < kDrainMilliseconds) {
        if (!port_.waitForBytesWritten(static_cast<int>(kDrainMilliseconds - clock.elapsed())))
            break;
    }
    // QSerialPort puts the old line settings back on close, which would change the
    // speed under bytes that the driver is still sending.
    if (port_.bytesToWrite() == 0)
        WaitUntilSent(AsNativeSerialHandle(port_.handle()),
                      static_cast<int>(std::max<qint64>(0, kDrainMilliseconds - clock.elapsed())));
}

void PortWorker::fail(ErrorKind kind, const std::string& what) const {
    throw PlatformError(kind, describe() + ": " + what + ": " + QStringToBytes(port_.errorString()));
}

void PortWorker::requireOpen() const {
    if (gone_) throw PlatformError(ErrorKind::DeviceGone, describe() + ": the device is gone");
    if (!port_.isOpen()) throw PlatformError(ErrorKind::PortClosed, describe() + " is not open");
}

std::string PortWorker::describe() const { return device_.empty() ? "the port" : device_; }

void PortWorker::onReadyRead() {
    const QByteArray bytes = port_.readAll();
    if (!bytes.isEmpty()) {
        received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        post_(comm_event::Receive);
    }
    // The errors belong to the bytes just read, so they come after them.
    checkLineStatus();
}

void PortWorker::onError(QSerialPort::SerialPortError error) {
    if (gone_ || !port_.isOpen()) return;
    // Other errors (a driver that refuses modem-line control, for one) are not
    // fatal; the call that caused them reports them itself.
    if (error != QSerialPort::ReadError && error != QSerialPort::WriteError &&
        error != QSerialPort::ResourceError)
        return;
    if (!DeviceGone(AsNativeSerialHandle(port_.handle()))) {
        // A passing error: QSerialPort may have stopped reading, start it again.
        if (error == QSerialPort::ResourceError) port_.setReadBufferSize(0);
        return;
    }
    // A hung-up device keeps reporting errors as fast as they can be read until
    // the port closes. Closing inside QSerialPort's own signal is unsafe, so it
    // happens at the next turn of this thread's loop.
    gone_ = true;
    lineStatusTimer_.stop();
    post_(kDeviceGone);
    QMetaObject::invokeMethod(this, [this] { closeGone(); }, Qt::QueuedConnection);
}

void PortWorker::closeGone() {
    if (!gone_ || !port_.isOpen()) return;
    const QSignalBlocker quiet(port_);
    port_.close();
    lineCounts_.reset();
}

void PortWorker::checkLineStatus() {
    if (!lineCounts_ || gone_ || !port_.isOpen()) return;
    const std::optional<LineStatusCounts> now =
        lineStatus_->read(AsNativeSerialHandle(port_.handle()));
    if (!now) return;
    const std::vector<int> events = LineStatusEvents(*lineCounts_, *now);
    lineCounts_ = now;
    for (const int code : events) post_(code);
}

}  // namespace tramlix::qt
