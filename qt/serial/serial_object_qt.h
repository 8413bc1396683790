#pragma once

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/comm_event_queue.h"
#include "platform/serial_object.h"
#include "qt/serial/line_status.h"
#include "qt/serial/port_thread.h"
#include "qt/serial/port_worker.h"
#include "qt/serial/received_bytes.h"

namespace tramlix::qt {

// The serial object on QSerialPort. Port number N names COMN on Windows and,
// elsewhere, the entry COMN in the program folder when there is one (normally a
// link to a device such as /dev/ttyUSB0), otherwise a fixed table's device
// (SystemSerialDevice).
//
// Used from the window's thread. The port lives on a thread of the object's
// own, which reads the device into the input buffer however long the window's
// thread is busy; OnComm comes on the window's thread, and input() hands a
// flood over in parts of at most kMostPerInput bytes. A device that goes away
// while open (an adapter pulled, the far end of a pseudo-terminal closed)
// closes the object once the events of what it sent before have been handled.
class SerialObjectQt final : public QObject, public SerialObject {
    Q_OBJECT
public:
    // The most that input() hands over at once.
    static constexpr std::size_t kMostPerInput = std::size_t{256} << 10;

    explicit SerialObjectQt(std::filesystem::path programFolder,
                            std::unique_ptr<LineStatusSource> lineStatus = MakeDriverLineStatusSource());
    ~SerialObjectQt() override;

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
    std::size_t inBufferCount() const override { return open_ ? received_.size() : 0; }
    std::string input() override;
    void output(std::string_view bytes) override;

    int commEvent() const override { return commEvent_; }
    void setOnComm(std::function<void()> handler) override { onComm_ = std::move(handler); }

private:
    Q_INVOKABLE void deliverEvents();
    void post(int code);
    void handle(int code);
    void openPort();
    void closePort();
    void onPort(const std::function<void(PortWorker&)>& work);
    void requireOpen() const;
    std::string describe() const;

    std::filesystem::path programFolder_;
    SerialSettings settings_;
    std::int32_t handshaking_ = 0;
    int commPort_ = 1;

    bool open_ = false;
    std::string deviceKey_;   // set while open: this device is held in this process
    std::string openDevice_;  // "COM3 (/dev/ttyS2)" while open
    std::string goneDevice_;  // the device that went away, until the next opening or closing
    // The bytes that waited when the device went and the close was put off.
    std::size_t waitingAtGone_ = SIZE_MAX;

    std::function<void()> onComm_;
    int commEvent_ = 0;
    ReceivedBytes received_;
    CommEventQueue events_;
    // Last: it ends before what its calls and the worker touch.
    PortThread thread_;
    std::unique_ptr<PortWorker> worker_;  // made and destroyed on thread_
};

}  // namespace tramlix::qt
