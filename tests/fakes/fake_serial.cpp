/*
 * Implements the fake serial object over a FakePorts record shared by all objects of one factory
 * and a CommEventQueue. Each setter runs the same Check validator before storing, then refuses
 * what an open port can't take. Opening claims the port number in ports_.open and closing gives it
 * back, dropping waiting bytes and pending events. Arriving bytes collect in waiting; their events
 * go through the queue to OnComm, which sees the code in event.
 */
#include "tests/fakes/fake_serial.h"

#include <algorithm>

#include "platform/errors.h"

namespace tramlix::test {

FakeSerialObject::FakeSerialObject(FakePorts& ports)
    : ports_(ports), events_([this] { return waiting.size(); }) {
    events_.setHandler([this](int code) {
        event = code;
        if (!onComm_) return;
        // Without the copy, a handler that calls setOnComm would destroy the closure that is still
        // running.
        const std::function<void()> handler = onComm_;  // it may replace itself
        handler();
    });
}

// Closing here frees the port number, so ports_.open keeps no pointer to a destroyed object.
FakeSerialObject::~FakeSerialObject() { setPortOpen(false); }

void FakeSerialObject::setSettings(std::string_view text) {
    // While closed an unsendable frame is stored anyway; setPortOpen then refuses to open with it.
    const SerialSettings checked = ParseSerialSettings(text);
    if (open_ && !FrameIsSendable(checked))
        throw PlatformError(ErrorKind::RefusedSetting, "the device refuses the settings");
    parsed_ = checked;
    settings = text;
}

void FakeSerialObject::setHandshaking(std::int32_t mode) {
    CheckHandshaking(mode);
    handshaking = mode;
}

void FakeSerialObject::setCommPort(int number) {
    CheckCommPort(number);
    if (open_ && number != port)
        throw PlatformError(ErrorKind::RefusedSetting, "port open: its number can't change");
    port = number;
}

void FakeSerialObject::setRThreshold(int threshold) {
    CheckRThreshold(threshold);
    rThreshold = threshold;
    events_.setThreshold(threshold);
}

void FakeSerialObject::setInBufferSize(int size) {
    CheckInBufferSize(size);
    inBufferSize = size;
}

void FakeSerialObject::setOutBufferSize(int size) {
    CheckOutBufferSize(size);
    outBufferSize = size;
}

void FakeSerialObject::setInputMode(int mode) {
    CheckInputMode(mode);
    inputMode = mode;
}

void FakeSerialObject::setPortOpen(bool open) {
    if (!open) {
        // Only an object that holds the port erases it, so closing a closed object never frees a
        // port another object has open.
        if (open_) ports_.open.erase(port);
        open_ = false;
        waiting.clear();
        events_.clear();
        return;
    }
    if (open_) throw PlatformError(ErrorKind::Busy, "already open");
    const std::string name = "COM" + std::to_string(port);
    if (!ports_.present.count(port)) throw PlatformError(ErrorKind::Missing, name + ": no such port");
    if (ports_.open.count(port)) throw PlatformError(ErrorKind::Busy, name + ": port busy");
    if (!FrameIsSendable(parsed_))
        throw PlatformError(ErrorKind::RefusedSetting, "the device refuses the settings");
    ports_.open[port] = this;
    open_ = true;
}

void FakeSerialObject::setInBufferCount(int count) {
    CheckInBufferCount(count);
    if (!open_) throw PlatformError(ErrorKind::PortClosed, "not open");
    if (ports_.refuseDiscard.count(port))
        throw PlatformError(ErrorKind::InputOutput, "discarding the input failed");
    waiting.clear();
}

std::string FakeSerialObject::input() {
    if (!open_) throw PlatformError(ErrorKind::PortClosed, "not open");
    if (failInput) throw PlatformError(ErrorKind::InputOutput, "read failed");
    // With inputPart 4 and 10 bytes waiting, 4 are returned, 6 stay and a Receive event is posted
    // for them.
    const std::size_t count = inputPart > 0 ? std::min(inputPart, waiting.size()) : waiting.size();
    std::string bytes = waiting.substr(0, count);
    waiting.erase(0, count);
    if (!waiting.empty()) events_.post(comm_event::Receive);  // the rest at the next turn
    return bytes;
}

void FakeSerialObject::output(std::string_view bytes) {
    if (!open_) throw PlatformError(ErrorKind::PortClosed, "not open");
    ports_.sent[port] += bytes;
}

void FakeSerialObject::Receive(std::string_view bytes, int code) {
    if (!open_) return;
    waiting += bytes;
    // The loop also delivers what the handler posts, such as input's event for leftover bytes, and
    // events left by Arrive.
    events_.post(code);
    // Nothing inside OnComm: the events wait for it to return.
    while (events_.deliver()) {
    }
}

void FakeSerialObject::Arrive(std::string_view bytes) {
    if (!open_) return;
    waiting += bytes;
    events_.post(comm_event::Receive);
}

std::unique_ptr<SerialObject> FakeSerialFactory::create() {
    auto object = std::make_unique<FakeSerialObject>(ports);
    // The caller owns the object; last only points at it.
    last = object.get();
    ++created;
    return object;
}

}  // namespace tramlix::test
