#include "tests/fakes/fake_serial.h"

#include "platform/errors.h"

namespace tramlix::test {

FakeSerialObject::~FakeSerialObject() { setPortOpen(false); }

void FakeSerialObject::setSettings(std::string_view text) {
    if (ports_.badSettings.count(std::string(text))) throw PlatformError("bad settings");
    settings = text;
}

void FakeSerialObject::setHandshaking(std::int32_t mode) {
    if (mode < 0 || mode > 3) throw PlatformError("bad handshaking");
    handshaking = mode;
}

void FakeSerialObject::setCommPort(int number) {
    if (number < 1) throw PlatformError("bad port number");
    if (open_) throw PlatformError("port already open");
    port = number;
}

void FakeSerialObject::setInBufferSize(int size) {
    if (size < 1) throw PlatformError("bad buffer size");
    inBufferSize = size;
}

void FakeSerialObject::setOutBufferSize(int size) {
    if (size < 1) throw PlatformError("bad buffer size");
    outBufferSize = size;
}

void FakeSerialObject::setPortOpen(bool open) {
    if (open == open_) {
        if (open) throw PlatformError("already open");
        return;
    }
    if (open) {
        if (!ports_.present.count(port) || ports_.open.count(port))
            throw PlatformError("missing or busy");
        ports_.open.insert(port);
    } else {
        ports_.open.erase(port);
    }
    open_ = open;
}

void FakeSerialObject::setInBufferCount(int count) {
    if (!open_) throw PlatformError("not open");
    if (count == 0) waiting.clear();
}

std::string FakeSerialObject::input() {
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
    waiting += bytes;
    event = code;
    if (onComm_) onComm_();
}

std::unique_ptr<SerialObject> FakeSerialFactory::create() {
    auto object = std::make_unique<FakeSerialObject>(ports);
    last = object.get();
    ++created;
    return object;
}

}  // namespace tramlix::test
