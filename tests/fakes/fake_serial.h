#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/serial_object.h"

namespace tramlix::test {

// A machine's serial ports as the fakes see them: which numbers exist, which are
// held open, and what each port has written.
struct FakePorts {
    std::set<int> present;             // port numbers that exist
    std::set<int> open;                // held open by some object
    std::map<int, std::string> sent;   // bytes written to each port
    std::set<std::string> badSettings; // settings texts to refuse
};

class FakeSerialObject : public SerialObject {
public:
    explicit FakeSerialObject(FakePorts& ports) : ports_(ports) {}
    ~FakeSerialObject() override;

    void setSettings(std::string_view settings) override;
    void setHandshaking(std::int32_t mode) override;
    void setCommPort(int number) override;
    void setRThreshold(int threshold) override { rThreshold = threshold; }
    void setInBufferSize(int size) override;
    void setOutBufferSize(int size) override;
    void setInputMode(int mode) override { inputMode = mode; }
    void setPortOpen(bool open) override;
    bool portOpen() const override { return open_; }
    void setInBufferCount(int count) override;
    std::string input() override;
    void output(std::string_view bytes) override;
    int commEvent() const override { return event; }
    void setOnComm(std::function<void()> handler) override { onComm_ = std::move(handler); }

    // Test side: data arrives and OnComm fires with the given event code.
    void Receive(std::string_view bytes, int code = comm_event::Receive);

    std::string settings;
    int handshaking = -1;
    int port = 0;
    int rThreshold = -1;
    int inBufferSize = -1;
    int outBufferSize = -1;
    int inputMode = -1;
    int event = 0;
    std::string waiting;
    bool failInput = false;

private:
    FakePorts& ports_;
    bool open_ = false;
    std::function<void()> onComm_;
};

class FakeSerialFactory : public SerialFactory {
public:
    std::unique_ptr<SerialObject> create() override;

    FakePorts ports;
    int created = 0;
    FakeSerialObject* last = nullptr;  // the object created last
};

}  // namespace tramlix::test
