#pragma once

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/serial_object.h"
#include "qt/serial/line_status.h"
#include "qt/serial/serial_object_qt_device.h"
#include "qt/serial/serial_object_qt_settings.h"

namespace tramlix::qt {

// The serial object on QSerialPort. Port number N names COMN on Windows and,
// elsewhere, the entry COMN in the program folder when there is one (normally a
// link to a device such as /dev/ttyUSB0), otherwise /dev/ttyS<N-1>.
//
// Lives on the GUI thread. A device that goes away while open (an adapter
// pulled, the far end of a pseudo-terminal closed) closes the object.
class SerialObjectQt final : public QObject, public SerialObject {
    Q_OBJECT
public:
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
    bool portOpen() const override;

    void setInBufferCount(int count) override;
    std::string input() override;
    void output(std::string_view bytes) override;

    int commEvent() const override;
    void setOnComm(std::function<void()> handler) override;

private:
    void openPort();
    void closePort();
    void applyLine(const SerialSettings& settings);
    void applyHandshaking(std::int32_t mode);
    void addXonXoff();
    void drainWrites();
    [[noreturn]] void fail(const std::string& what) const;
    void requireOpen() const;
    std::string describe() const;

    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void onLineStatusTimer();
    void checkLineStatus();
    bool receiveDue() const;
    void raise(int code);
    void deliver(int code);
    void receiveIfArrivedDuringHandler();

    std::filesystem::path programFolder_;
    std::unique_ptr<LineStatusSource> lineStatus_;
    // The Qt objects whose signals call into this object. Released inside one of
    // their signals (by OnComm, or by another event while OnComm yields), the
    // object leaves them behind: Qt still writes to the sender after the emit
    // returns, so they go once the outermost of those signals is over.
    struct Parts : QObject {
        QSerialPort port;
        QTimer lineStatusTimer;
        int inSignal = 0;       // their signals being handled
        bool orphaned = false;  // the object is gone
    };
    class SignalScope;
    std::unique_ptr<Parts> parts_;
    QSerialPort& port_;
    QTimer& lineStatusTimer_;

    SerialSettings settings_;
    std::int32_t handshaking_ = 0;
    int commPort_ = 1;
    int rThreshold_ = 0;

    std::string deviceKey_;     // set while open: this device is held in this process
    std::string openDevice_;    // "COM3 (/dev/ttyS2)" while open
    bool gone_ = false;         // the device vanished; the port closes at the next turn
    std::optional<LineStatusCounts> lineCounts_;

    std::function<void()> onComm_;
    int commEvent_ = 0;
    bool handling_ = false;        // OnComm is running
    std::deque<int> pending_;      // events raised while it ran
    qint64 leftAfterInput_ = 0;    // bytes waiting after the handler's last input()
};

}  // namespace tramlix::qt
