#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tramlix {

// Event codes that OnComm reports through commEvent().
namespace comm_event {
inline constexpr int Receive = 2;       // data has arrived
inline constexpr int Break = 1001;      // a break signal was received
inline constexpr int Frame = 1004;      // framing error
inline constexpr int Overrun = 1006;    // the UART lost bytes
inline constexpr int RxOver = 1008;     // the receive buffer overflowed
inline constexpr int RxParity = 1009;   // parity error
}  // namespace comm_event

// One serial port, driven the way the logic expects of it. Every operation that
// the platform refuses throws PlatformError; nothing fails silently. A value
// out of range or refused by the device is RefusedSetting; an operation that
// needs an open port is PortClosed on a closed one, DeviceGone once the device
// has gone away; a read or write that fails is InputOutput.
//
// Destroying the object closes its port, so that a new object can open the same
// port number at once.
class SerialObject {
public:
    virtual ~SerialObject() = default;

    // "baud,parity,databits,stopbits", for example "9600,n,8,1". Checked when set;
    // a baud rate that the device refuses is an error at opening.
    virtual void setSettings(std::string_view settings) = 0;
    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS and XON/XOFF.
    virtual void setHandshaking(std::int32_t mode) = 0;
    // 1..32767; names the device (see the implementation). Refused while the
    // port is open, unless the number is the same.
    virtual void setCommPort(int number) = 0;
    // 1: OnComm for every arrival of data; 0: no receive events; n: OnComm when an
    // arrival leaves at least n bytes waiting.
    virtual void setRThreshold(int threshold) = 0;
    // 1..32767 bytes. They never cause received bytes to be lost.
    virtual void setInBufferSize(int size) = 0;
    virtual void setOutBufferSize(int size) = 0;
    // 1: input() gives the received bytes unchanged (0, text, gives the same bytes).
    virtual void setInputMode(int mode) = 0;

    // true opens (a missing or non-serial device throws Missing, one held by
    // another object or program Busy, and so does an object that is open
    // already; a device this user may not open NoPermission), false closes
    // (closing a closed object does nothing).
    virtual void setPortOpen(bool open) = 0;
    // False again once the device has gone away (unplugged, hung up) and the
    // events of what it sent before that have been delivered.
    virtual bool portOpen() const = 0;

    // 0 discards everything received but not read yet; the port must be open.
    virtual void setInBufferCount(int count) = 0;
    // How many received bytes wait for input(); 0 while closed.
    virtual std::size_t inBufferCount() const = 0;
    // The waiting bytes, oldest first, possibly none; throws when the port is
    // not open. The device is read all the time the port is open, also while
    // the window's thread is busy: what waits is limited by memory only. A
    // flood may be handed over in parts (the implementation says how large),
    // each after the first with a receive event of its own at the next turn
    // of the window's loop, so that no OnComm holds the window for long.
    virtual std::string input() = 0;
    // Writes the bytes unchanged; throws when the port is not open.
    virtual void output(std::string_view bytes) = 0;

    // The code of the event being handled inside OnComm.
    virtual int commEvent() const = 0;
    // Runs on the GUI thread, never re-entrantly: events that come while it runs
    // wait until it returns, and then for the next turn of the event loop. It
    // must not throw. Releasing the object inside it is safe.
    virtual void setOnComm(std::function<void()> handler) = 0;
};

// Creates a new, closed serial object each time a port is opened.
class SerialFactory {
public:
    virtual ~SerialFactory() = default;
    virtual std::unique_ptr<SerialObject> create() = 0;
};

}  // namespace tramlix
