#include "qt/serial/serial_object_qt.h"

#include <QElapsedTimer>
#include <QSignalBlocker>

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/errors.h"
#include "qt/base/cp1252.h"

namespace tramlix::qt {
namespace {

// How long closing waits for written bytes that the device has not taken yet
// (a stalled flow control must not hang the window for ever).
constexpr int kDrainMilliseconds = 1000;
// Drivers report line errors without an event of their own; their counters are
// looked at whenever data arrives and at this pace otherwise.
constexpr int kLineStatusMilliseconds = 250;

// Devices open in this process. The operating system's exclusive access does
// not stop a second open from the same process (nor from root).
std::mutex heldMutex;
std::set<std::string>& HeldDevices() {
    static std::set<std::string> held;
    return held;
}

bool ClaimDevice(const std::string& key) {
    const std::lock_guard lock(heldMutex);
    return HeldDevices().insert(key).second;
}

void ReleaseDevice(const std::string& key) {
    const std::lock_guard lock(heldMutex);
    HeldDevices().erase(key);
}

}  // namespace

SerialObjectQt::SerialObjectQt(std::filesystem::path programFolder,
                               std::unique_ptr<LineStatusSource> lineStatus)
    : programFolder_(std::move(programFolder)),
      lineStatus_(std::move(lineStatus)),
      parts_(std::make_unique<Parts>()),
      port_(parts_->port),
      lineStatusTimer_(parts_->lineStatusTimer) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialObjectQt::onReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialObjectQt::onError);
    lineStatusTimer_.setInterval(kLineStatusMilliseconds);
    connect(&lineStatusTimer_, &QTimer::timeout, this, &SerialObjectQt::onLineStatusTimer);
}

SerialObjectQt::~SerialObjectQt() {
    port_.disconnect(this);
    lineStatusTimer_.disconnect(this);
    closePort();  // at once, so that a new object can open the device straight away
    if (parts_->inSignal > 0) {
        parts_->orphaned = true;  // the outermost signal scope deletes them
        parts_.release();
    }
}

void SerialObjectQt::setSettings(std::string_view text) {
    const SerialSettings settings = ParseSerialSettings(text);
    if (portOpen()) applyLine(settings);
    settings_ = settings;
}

void SerialObjectQt::setHandshaking(std::int32_t mode) {
    CheckHandshaking(mode);
    if (portOpen()) applyHandshaking(mode);
    handshaking_ = mode;
}

void SerialObjectQt::setCommPort(int number) {
    CheckCommPort(number);
    if (portOpen() && number != commPort_)
        throw PlatformError(describe() + " is open; close it before changing the port number");
    commPort_ = number;
}

void SerialObjectQt::setRThreshold(int threshold) {
    CheckRThreshold(threshold);
    rThreshold_ = threshold;
}

// Only checked: the buffers grow as needed, so no received byte is ever dropped.
void SerialObjectQt::setInBufferSize(int size) { CheckInBufferSize(size); }
void SerialObjectQt::setOutBufferSize(int size) { CheckOutBufferSize(size); }

// 0 (text) and 1 (bytes) give the same bytes here.
void SerialObjectQt::setInputMode(int mode) { CheckInputMode(mode); }

void SerialObjectQt::setPortOpen(bool open) {
    if (open)
        openPort();
    else
        closePort();
}

bool SerialObjectQt::portOpen() const { return port_.isOpen() && !gone_; }

void SerialObjectQt::setInBufferCount(int count) {
    CheckInBufferCount(count);
    requireOpen();
    // Clears both our buffer and what the driver holds.
    if (!port_.clear(QSerialPort::Input)) fail("discarding the input failed");
    leftAfterInput_ = 0;
}

std::string SerialObjectQt::input() {
    requireOpen();
    std::string bytes(static_cast<std::size_t>(port_.bytesAvailable()), '\0');
    if (!bytes.empty()) {
        const qint64 read = port_.read(bytes.data(), static_cast<qint64>(bytes.size()));
        if (read < 0) fail("reading failed");
        bytes.resize(static_cast<std::size_t>(read));
    }
    leftAfterInput_ = port_.bytesAvailable();
    return bytes;
}

void SerialObjectQt::output(std::string_view bytes) {
    requireOpen();
    if (bytes.empty()) return;
    // QSerialPort keeps what the device can't take yet and sends it from the event loop.
    const qint64 written = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size())) fail("writing failed");
}

int SerialObjectQt::commEvent() const { return commEvent_; }

void SerialObjectQt::setOnComm(std::function<void()> handler) { onComm_ = std::move(handler); }

void SerialObjectQt::openPort() {
    if (port_.isOpen()) {
        if (!gone_) throw PlatformError(describe() + " is already open");
        closePort();
    }
    const SerialDevice device = FindSerialDevice(commPort_, programFolder_);
    if (!ClaimDevice(device.key))
        throw PlatformError(device.describe() + ": the port is already open in this program");
    try {
        port_.setPortName(device.location);
        applyLine(settings_);
        applyHandshaking(handshaking_);
        if (!port_.open(QIODevice::ReadWrite))
            throw PlatformError(device.describe() + ": " + QStringToBytes(port_.errorString()));
        openDevice_ = device.describe();
        if (handshaking_ == 3) addXonXoff();
    } catch (...) {
        if (port_.isOpen()) port_.close();
        openDevice_.clear();
        ReleaseDevice(device.key);
        throw;
    }
    deviceKey_ = device.key;
    gone_ = false;
    if (lineStatus_) lineCounts_ = lineStatus_->read(port_.handle());
    if (lineCounts_) lineStatusTimer_.start();
}

void SerialObjectQt::closePort() {
    if (!port_.isOpen()) return;
    lineStatusTimer_.stop();
    if (!gone_) drainWrites();
    {
        const QSignalBlocker quiet(port_);
        port_.close();
    }
    ReleaseDevice(deviceKey_);
    deviceKey_.clear();
    openDevice_.clear();
    gone_ = false;
    lineCounts_.reset();
    pending_.clear();
}

// What QSerialPort keeps takes effect at once on an open port. A port with both
// handshakes loses XON/XOFF whenever QSerialPort rewrites the line settings.
void SerialObjectQt::applyLine(const SerialSettings& settings) {
    if (!FrameIsSendable(settings))
        throw PlatformError(describe() + ": 1.5 stop bits need 5 data bits");
    const bool done = port_.setBaudRate(settings.baudRate) &&
                      port_.setParity(ToQtParity(settings.parity)) &&
                      port_.setDataBits(ToQtDataBits(settings.dataBits)) &&
                      port_.setStopBits(NativeStopBits(settings.stopBits));
    if (!done) fail("the port refused the settings");
    if (port_.isOpen() && handshaking_ == 3) addXonXoff();
}

void SerialObjectQt::applyHandshaking(std::int32_t mode) {
    const QSerialPort::FlowControl flow = mode == 0   ? QSerialPort::NoFlowControl
                                          : mode == 1 ? QSerialPort::SoftwareControl
                                                      : QSerialPort::HardwareControl;
    if (!port_.setFlowControl(flow)) fail("the port refused the handshaking");
    if (port_.isOpen() && mode == 3) addXonXoff();
}

// QSerialPort offers RTS/CTS or XON/XOFF; both at once needs the system's own flags.
void SerialObjectQt::addXonXoff() {
    const std::string error = AddSoftwareFlowControl(port_.handle());
    if (!error.empty()) throw PlatformError(describe() + ": XON/XOFF handshaking: " + error);
}

void SerialObjectQt::drainWrites() {
    // No OnComm from inside a close.
    const QSignalBlocker quiet(port_);
    QElapsedTimer clock;
    clock.start();
    while (port_.bytesToWrite() > 0 && clock.elapsed() < kDrainMilliseconds) {
        if (!port_.waitForBytesWritten(static_cast<int>(kDrainMilliseconds - clock.elapsed())))
            break;
    }
    // QSerialPort puts the old line settings back on close, which would change the
    // speed under bytes that the driver is still sending.
    if (port_.bytesToWrite() == 0)
        WaitUntilSent(port_.handle(), static_cast<int>(std::max<qint64>(0, kDrainMilliseconds - clock.elapsed())));
}

void SerialObjectQt::fail(const std::string& what) const {
    throw PlatformError(describe() + ": " + what + ": " + QStringToBytes(port_.errorString()));
}

void SerialObjectQt::requireOpen() const {
    if (gone_) throw PlatformError(describe() + ": the device is gone");
    if (!port_.isOpen()) throw PlatformError(describe() + " is not open");
}

std::string SerialObjectQt::describe() const {
    return openDevice_.empty() ? "COM" + std::to_string(commPort_) : openDevice_;
}

}  // namespace tramlix::qt
