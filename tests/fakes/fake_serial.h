#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/comm_event_queue.h"
#include "platform/serial_object.h"
#include "platform/serial_settings.h"

namespace tramlix::test {

class FakeSerialObject;

// A machine's serial ports as the fakes see them: which numbers exist, which are
// held open (and by which object), and what each port has written.
struct FakePorts {
    std::set<int> present;                    // port numbers that exist
    std::map<int, FakeSerialObject*> open;    // held open, by this object
    std::map<int, std::string> sent;          // bytes written to each port
    std::set<int> refuseDiscard;              // open, but discarding what waits fails
};

// Keeps the rules of the real serial object (the same checks of every value,
// port numbers fixed while open, no input or output while closed, OnComm never
// re-entrant and safe to release the object in); the contract tests run on both.
class FakeSerialObject : public SerialObject {
public:
    explicit FakeSerialObject(FakePorts& ports);
    ~FakeSerialObject() override;

    void setSettings(std::string_view settings) override;
    void setHandshaking(std::int32_t mode) override;
    void setCommPort(int number) override;
    void setRThreshold(int threshold) override;
    void setInBufferSize(int size) override;
    void setOutBufferSize(int size) override;
    void setInputMode(int mode) override;
    void setPortOpen(bool open) override;
    bool portOpen() const override { return open_; }
    void setInBufferCount(int count) override;
    std::size_t inBufferCount() const override { return open_ ? waiting.size() : 0; }
    std::string input() override;
    void output(std::string_view bytes) override;
    int commEvent() const override { return event; }
    void setOnComm(std::function<void()> handler) override { onComm_ = std::move(handler); }

    // Test side: bytes arrive at the open port and OnComm fires with `code`, as
    // the real object raises it (a receive event only when the threshold is met).
    // A closed port takes nothing.
    void Receive(std::string_view bytes, int code = comm_event::Receive);
    // Bytes arrive at the open port, their event posted but not delivered yet
    // (the window is busy).
    void Arrive(std::string_view bytes);

    // What was set last (the buffer sizes and input mode -1 until set).
    std::string settings = "9600,n,8,1";
    int handshaking = 0;
    int port = 1;
    int rThreshold = 0;
    int inBufferSize = -1;
    int outBufferSize = -1;
    int inputMode = -1;
    int event = 0;
    std::string waiting;
    bool failInput = false;  // input() throws, as a failed read does
    std::size_t inputPart = 0;  // input() hands over at most this much (0: all), as in a flood

private:
    FakePorts& ports_;
    SerialSettings parsed_;
    bool open_ = false;
    std::function<void()> onComm_;
    CommEventQueue events_;
};

class FakeSerialFactory : public SerialFactory {
public:
    std::unique_ptr<SerialObject> create() override;

    FakePorts ports;
    int created = 0;
    FakeSerialObject* last = nullptr;  // the object created last
};

}  // namespace tramlix::test
