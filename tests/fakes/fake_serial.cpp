#include "tests/fakes/fake_serial.h"

#include <algorithm>

#include "platform/errors.h"

namespace tramlix::test {

FakeSerialObject::~FakeSerialObject() { setPortOpen(false); }

void FakeSerialObject::setSettings(std::string_view text) {
    const SerialSettings checked = ParseSerialSettings(text);
    if (open_ && !FrameIsSendable(checked)) throw PlatformError("the device refuses the settings");
    parsed_ = checked;
    settings = text;
}

void FakeSerialObject::setHandshaking(std::int32_t mode) {
    CheckHandshaking(mode);
    handshaking = mode;
}

void FakeSerialObject::setCommPort(int number) {
    CheckCommPort(number);
    if (open_ && number != port) throw PlatformError("port open: its number can't change");
    port = number;
}

void FakeSerialObject::setRThreshold(int threshold) {
    CheckRThreshold(threshold);
    rThreshold = threshold;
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
        if (open_) ports_.open.erase(port);
        open_ = false;
        waiting.clear();
        pending_.clear();
        return;
    }
    if (open_) throw PlatformError("already open");
    const std::string name = "COM" + std::to_string(port);
    if (!ports_.present.count(port)) throw PlatformError(name + ": no such port");
    if (ports_.open.count(port)) throw PlatformError(name + ": port busy");
    if (!FrameIsSendable(parsed_)) throw PlatformError("the device refuses the settings");
    ports_.open[port] = this;
    open_ = true;
}

void FakeSerialObject::setInBufferCount(int count) {
    CheckInBufferCount(count);
    if (!open_) throw PlatformError("not open");
    if (ports_.refuseDiscard.count(port)) throw PlatformError("discarding the input failed");
    waiting.clear();
}

std::string FakeSerialObject::input() {
    if (!open_) throw PlatformError("not open");
    if (failInput) throw PlatformError("read failed");
    std::string bytes;
    bytes.swap(waiting);
    return bytes;
}

void FakeSerialObject::output(std::string_view bytes) {
    if (!open_) throw PlatformError("not open");
    ports_.sent[port] += bytes;
}

void FakeSerialObject::Receive(std::string_view bytes, int code) {
    if (!open_) return;
    waiting += bytes;
    if (code != comm_event::Receive || ReceiveDue()) Raise(code);
}

bool FakeSerialObject::ReceiveDue() const {
    return rThreshold > 0 && waiting.size() >= static_cast<std::size_t>(rThreshold);
}

void FakeSerialObject::Raise(int code) {
    if (handling_) {
        if (code != comm_event::Receive ||
            std::find(pending_.begin(), pending_.end(), code) == pending_.end())
            pending_.push_back(code);
        return;
    }
    const std::weak_ptr<int> alive = life_;
    Deliver(code);
    while (!alive.expired() && !pending_.empty()) {
        const int next = pending_.front();
        pending_.pop_front();
        if (next != comm_event::Receive || ReceiveDue()) Deliver(next);
    }
}

void FakeSerialObject::Deliver(int code) {
    if (!open_ || !onComm_) return;
    event = code;
    handling_ = true;
    struct Handling {
        std::weak_ptr<int> alive;  // the handler may release the object
        bool& flag;
        ~Handling() {
            if (!alive.expired()) flag = false;
        }
    } handling{life_, handling_};
    const std::function<void()> handler = onComm_;  // and replace itself
    handler();
}

std::unique_ptr<SerialObject> FakeSerialFactory::create() {
    auto object = std::make_unique<FakeSerialObject>(ports);
    last = object.get();
    ++created;
    return object;
}

}  // namespace tramlix::test
