// How the serial object raises OnComm: once per arrival of data, once per line
// error the driver counted, never re-entrantly; and how it notices a device
// that has gone.
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

#include "qt/serial/serial_object_qt.h"

namespace tramlix::qt {

// Marks the handling of a signal of the port or the line-status timer. The
// last one to end after the object was released deletes them, later: this runs
// inside Qt's delivery of the signal, and the deletion waits until it is over.
class SerialObjectQt::SignalScope {
public:
    explicit SignalScope(Parts& parts) : parts_(parts) { ++parts_.inSignal; }
    ~SignalScope() {
        if (--parts_.inSignal == 0 && parts_.orphaned) parts_.deleteLater();
    }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    Parts& parts_;
};

void SerialObjectQt::onReadyRead() {
    const SignalScope scope(*parts_);
    QPointer<SerialObjectQt> self(this);
    if (receiveDue()) raise(comm_event::Receive);
    // The errors belong to the bytes just shown, so they are reported after them.
    if (self) checkLineStatus();
}

void SerialObjectQt::onError(QSerialPort::SerialPortError error) {
    const SignalScope scope(*parts_);
    if (gone_ || !port_.isOpen()) return;
    // Other errors (a driver that refuses modem-line control, for one) are not
    // fatal; the call that caused them reports them itself.
    if (error != QSerialPort::ReadError && error != QSerialPort::WriteError &&
        error != QSerialPort::ResourceError)
        return;
    if (!DeviceGone(port_.handle())) {
        // A passing error: QSerialPort may have stopped reading, start it again.
        if (error == QSerialPort::ResourceError) port_.setReadBufferSize(0);
        return;
    }
    // A hung-up device keeps reporting errors as fast as they can be read until
    // the port closes. Closing inside QSerialPort's own signal is unsafe, so it
    // happens at the next turn of the event loop; till then the object reads closed.
    gone_ = true;
    lineStatusTimer_.stop();
    QMetaObject::invokeMethod(
        this, [this] { if (gone_) closePort(); }, Qt::QueuedConnection);
}

void SerialObjectQt::onLineStatusTimer() {
    const SignalScope scope(*parts_);
    checkLineStatus();
}

void SerialObjectQt::checkLineStatus() {
    if (!lineCounts_ || !portOpen()) return;
    const std::optional<LineStatusCounts> now = lineStatus_->read(port_.handle());
    if (!now) return;
    const std::vector<int> events = LineStatusEvents(*lineCounts_, *now);
    lineCounts_ = now;
    QPointer<SerialObjectQt> self(this);
    for (const int code : events) {
        raise(code);
        if (!self) return;
    }
}

bool SerialObjectQt::receiveDue() const {
    return rThreshold_ > 0 && portOpen() && port_.bytesAvailable() >= rThreshold_;
}

void SerialObjectQt::raise(int code) {
    if (handling_) {
        // The handler let the event loop run; this event waits for it to return.
        if (code != comm_event::Receive ||
            std::find(pending_.begin(), pending_.end(), code) == pending_.end())
            pending_.push_back(code);
        return;
    }
    QPointer<SerialObjectQt> self(this);
    deliver(code);
    while (self && !pending_.empty()) {
        const int next = pending_.front();
        pending_.pop_front();
        if (next != comm_event::Receive || receiveDue()) deliver(next);
    }
}

void SerialObjectQt::deliver(int code) {
    if (!portOpen() || !onComm_) return;
    QPointer<SerialObjectQt> self(this);
    commEvent_ = code;
    handling_ = true;
    leftAfterInput_ = port_.bytesAvailable();
    const std::function<void()> handler = onComm_;  // the handler may replace itself
    {
        struct Handling {
            QPointer<SerialObjectQt> object;  // the handler may release this object
            ~Handling() { if (object) object->handling_ = false; }
        } handling{self};
        handler();
    }
    if (self) receiveIfArrivedDuringHandler();
}

// Bytes that came in while the handler ran (it let the event loop turn) raise no
// readyRead of their own; without a new event they would wait for the next arrival.
void SerialObjectQt::receiveIfArrivedDuringHandler() {
    if (!receiveDue() || port_.bytesAvailable() <= leftAfterInput_) return;
    QMetaObject::invokeMethod(
        this, [this] { if (receiveDue()) raise(comm_event::Receive); }, Qt::QueuedConnection);
}

}  // namespace tramlix::qt
