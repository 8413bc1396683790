#include "qt/serial/serial_object_qt.h"

#include <QMetaObject>

#include <mutex>
#include <set>

#include "platform/errors.h"

namespace tramlix::qt {
namespace {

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
    : programFolder_(std::move(programFolder)), events_([this] { return received_.size(); }) {
    events_.setHandler([this](int code) { handle(code); });
    thread_.call([&] {
        worker_ = std::make_unique<PortWorker>(std::move(lineStatus), received_,
                                               [this](int code) { post(code); });
    });
}

SerialObjectQt::~SerialObjectQt() {
    closePort();  // at once, so that a new object can open the device straight away
    thread_.call([this] { worker_.reset(); });
}

void SerialObjectQt::setSettings(std::string_view text) {
    const SerialSettings settings = ParseSerialSettings(text);
    if (open_) onPort([&](PortWorker& port) { port.applyLine(settings); });
    settings_ = settings;
}

void SerialObjectQt::setHandshaking(std::int32_t mode) {
    CheckHandshaking(mode);
    if (open_) onPort([&](PortWorker& port) { port.applyHandshaking(mode); });
    handshaking_ = mode;
}

void SerialObjectQt::setCommPort(int number) {
    CheckCommPort(number);
    if (open_ && number != commPort_)
        throw PlatformError(ErrorKind::RefusedSetting,
                            describe() + " is open; close it before changing the port number");
    commPort_ = number;
}

void SerialObjectQt::setRThreshold(int threshold) {
    CheckRThreshold(threshold);
    events_.setThreshold(threshold);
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

void SerialObjectQt::setInBufferCount(int count) {
    CheckInBufferCount(count);
    requireOpen();
    onPort([](PortWorker& port) { port.discardInput(); });
}

// A flood that the window can't keep up with is handed over in parts, the rest
// with a receive event at the next turn of the loop: one OnComm never holds
// the window for long, and the window never falls further behind than memory.
std::string SerialObjectQt::input() {
    requireOpen();
    std::string bytes = received_.take(kMostPerInput);
    if (received_.size() > 0) post(comm_event::Receive);
    return bytes;
}

void SerialObjectQt::output(std::string_view bytes) {
    requireOpen();
    onPort([&](PortWorker& port) { port.write(bytes); });
}

void SerialObjectQt::openPort() {
    if (open_) throw PlatformError(ErrorKind::Busy, describe() + " is already open");
    const SerialDevice device = FindSerialDevice(commPort_, programFolder_);
    if (!ClaimDevice(device.key))
        throw PlatformError(ErrorKind::Busy,
                            device.describe() + ": the port is already open in this program");
    try {
        onPort([&](PortWorker& port) { port.open(device, settings_, handshaking_); });
    } catch (...) {
        ReleaseDevice(device.key);
        throw;
    }
    deviceKey_ = device.key;
    openDevice_ = device.describe();
    goneDevice_.clear();
    waitingAtGone_ = SIZE_MAX;
    open_ = true;
}

void SerialObjectQt::closePort() {
    goneDevice_.clear();
    if (!open_) return;
    onPort([](PortWorker& port) { port.close(); });
    ReleaseDevice(deviceKey_);
    deviceKey_.clear();
    openDevice_.clear();
    open_ = false;
    events_.clear();
    received_.clear();
}

void SerialObjectQt::onPort(const std::function<void(PortWorker&)>& work) {
    thread_.call([&] { work(*worker_); });
}

// Either thread: an event for the window's thread, which is woken when no
// delivery is due yet.
void SerialObjectQt::post(int code) {
    if (events_.post(code)) QMetaObject::invokeMethod(this, "deliverEvents", Qt::QueuedConnection);
}

// What came meanwhile waits for the next turn of the loop. The handler may have
// released this object; then deliver() says nothing is left.
void SerialObjectQt::deliverEvents() {
    if (events_.deliver()) QMetaObject::invokeMethod(this, "deliverEvents", Qt::QueuedConnection);
}

void SerialObjectQt::handle(int code) {
    if (code == PortWorker::kDeviceGone) {
        // What was read before the device went is handed over first: the close
        // waits behind its receive events for as long as the handler takes some.
        const std::size_t waiting = received_.size();
        if (waiting > 0 && waiting < waitingAtGone_) {
            waitingAtGone_ = waiting;
            post(comm_event::Receive);
            post(PortWorker::kDeviceGone);
            return;
        }
        const std::string device = openDevice_;
        closePort();
        goneDevice_ = device;
        return;
    }
    commEvent_ = code;
    if (!onComm_) return;
    const std::function<void()> handler = onComm_;  // the handler may replace itself
    handler();
}

void SerialObjectQt::requireOpen() const {
    if (!goneDevice_.empty())
        throw PlatformError(ErrorKind::DeviceGone, goneDevice_ + ": the device is gone");
    if (!open_) throw PlatformError(ErrorKind::PortClosed, describe() + " is not open");
}

std::string SerialObjectQt::describe() const {
    return openDevice_.empty() ? "COM" + std::to_string(commPort_) : openDevice_;
}

}  // namespace tramlix::qt
