/*
 * Reads and writes the settings file through the profile, and opens a port from it. Open recreates
 * the port's serial object and joins the stored baud rate, parity, data bits and stop bits into
 * one settings string. It then applies the stored handshaking, port number and buffer sizes, and
 * opens the port. A failure shows an error box and returns "NoComm"; a success returns an empty
 * text and resets the receive count. Port scanning probes each number with a short-lived serial
 * object of its own.
 */
#include <string>

#include "platform/errors.h"
#include "port_link/numbers.h"
#include "port_link/port_link.h"
#include "port_link/try_step.h"

namespace tramlix {
namespace {

// The highest number CheckAvailablePort probes; ports above it never appear in the list.
constexpr int kHighestScannedPort = 30;

// A stored number that the opening needs; `what` names it for the message.
template <typename T>
T Required(std::optional<T> value, std::string_view text, std::string_view what) {
    // A text that parses but fails the width check is reported as out of range, for example
    // "70000" for a 16-bit field. Any other text, "abc" or an empty one, is reported as not a
    // whole number.
    if (!value)
        throw PlatformError(ErrorKind::RefusedSetting,
                            "Invalid " + std::string(what) + " \"" + std::string(text) + "\": " +
                                (ParseNumber(text) ? "out of range" : "expected a whole number"));
    return *value;
}

// What the exception being handled says; empty for one that says nothing.
std::string CurrentErrorText() {
    try {
        // Rethrows the exception in flight, so this may only be called inside a catch block. With
        // no exception active, std::terminate runs.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

}  // namespace

std::string PortLink::ReadINI(std::string_view Section, std::string_view KeyName,
                              const std::filesystem::path& FileName) const {
    return profile_.Read(Section, KeyName, FileName);
}

void PortLink::WriteINI(std::string_view sSection, std::string_view sKeyName, std::string_view sNewString,
                        const std::filesystem::path& sFileName) const {
    profile_.Write(sSection, sKeyName, sNewString, sFileName);
}

void PortLink::WritePortSettings(const PortState& port, std::string_view PortNo, std::string_view BaudRate,
                                 std::string_view StopBits, std::string_view Parity, std::string_view Databits,
                                 std::string_view FlowControl, std::string_view InBuff,
                                 std::string_view OutBuff) const {
    // Both ports share one section but not their keys. The keys map as follows: par5 is the port
    // number, par4 the baud rate, par1 the stop bits, par3 the parity, par2 the data bits and par0
    // the flow control.
    const PortTexts& k = port.texts;
    const auto file = SettingsFile();
    const std::string_view section = settings_key::kSection;
    WriteINI(section, k.par5, PortNo, file);
    WriteINI(section, k.par4, BaudRate, file);
    WriteINI(section, k.par1, StopBits, file);
    WriteINI(section, k.par3, Parity, file);
    WriteINI(section, k.par2, Databits, file);
    WriteINI(section, k.par0, FlowControl, file);
    WriteINI(section, k.InBuff, InBuff, file);
    WriteINI(section, k.OutBuff, OutBuff, file);
}

// Port A's writer; WriteCommSet2 below does the same for Port B.
void PortLink::WriteCommSet(std::string_view PortNo, std::string_view BaudRate, std::string_view StopBits,
                            std::string_view Parity, std::string_view Databits, std::string_view FlowControl,
                            std::string_view InBuff, std::string_view OutBuff) const {
    WritePortSettings(portA_, PortNo, BaudRate, StopBits, Parity, Databits, FlowControl, InBuff, OutBuff);
}

void PortLink::WriteCommSet2(std::string_view PortNo, std::string_view BaudRate, std::string_view StopBits,
                             std::string_view Parity, std::string_view Databits, std::string_view FlowControl,
                             std::string_view InBuff, std::string_view OutBuff) const {
    WritePortSettings(portB_, PortNo, BaudRate, StopBits, Parity, Databits, FlowControl, InBuff, OutBuff);
}

std::string PortLink::START() { return Open(portA_); }

std::string PortLink::START2() { return Open(portB_); }

// Creates the port's serial object anew and opens it from the settings file.
std::string PortLink::Open(PortState& port) {
    // Lives until Open returns, so every settings read below happens while it exists, on every
    // return path.
    const Profile::Burst reading(profile_);
    const PortTexts& k = port.texts;
    const auto file = SettingsFile();
    auto read = [&](std::string_view key) { return ReadINI(settings_key::kSection, key, file); };
    // Reads a key and converts it with ToInt32 or ToInt16. A refused value throws, and the catch
    // around the port setup turns that error into the busy box.
    auto number = [&](auto convert, std::string_view key, std::string_view what) {
        const std::string text = read(key);
        return Required(convert(text), text, what);
    };
    // The fixed first line, then why: the device and the system's reason.
    auto busy = [&](std::string_view why) {
        std::string text(k.busyText);
        if (!why.empty()) text += "\n" + std::string(why);
        services.dialogs.MsgBox(text, "COMM Error", MsgBoxIcon::Critical);
        return std::string("NoComm");
    };

    port.comm.reset();  // the old object frees its port before the new one opens it
    try {
        port.comm = services.serialFactory.create();
        // The handler keeps a reference to port, which is the member portA_ or portB_, and routes
        // by the port's side to comm_OnComm or comm2_OnComm.
        port.comm->setOnComm([this, &port] { port.port == Port::A ? comm_OnComm() : comm2_OnComm(); });
    } catch (...) {
        return busy(CurrentErrorText());
    }

    std::string settings;
    // Builds, for example, ",9600,n,8,1" from the baud rate, parity, data bits and stop bits;
    // setSettings drops the leading comma.
    for (std::string_view key : {k.par4, k.par3, k.par2, k.par1}) {
        settings += ',';
        settings += read(key);
    }
    // The four commas alone give 4 characters, so the stored texts must add at least 2 between
    // them: ",9600,,," passes, ",1,,," and ",,,," fail.
    if (settings.size() < 6) {
        services.dialogs.MsgBox(k.noSettingsText, k.noSettingsTitle, MsgBoxIcon::Critical);
        return "NoComm";
    }

    SerialObject& object = *port.comm;
    try {
        object.setSettings(std::string_view(settings).substr(1));
        // A bad stored number throws from Required here, before the port is opened, and lands in
        // the same catch as a serial failure.
        object.setHandshaking(number(ToInt32, k.par0, "handshaking"));
        object.setCommPort(number(ToInt16, k.par5, "port number"));
        object.setRThreshold(1);
        object.setInBufferSize(number(ToInt16, k.InBuff, "receive buffer size"));
        object.setOutBufferSize(number(ToInt16, k.OutBuff, "send buffer size"));
        object.setInputMode(1);
        object.setPortOpen(true);
        object.setInBufferCount(0);
    } catch (...) {
        const std::string why = CurrentErrorText();
        // A port the user is told failed is not left held.
        TryStep([&] { object.setPortOpen(false); });
        return busy(why);
    }
    // Only a complete opening clears the received count; on any failure it keeps its old value.
    port.RxCount = 0;
    return "";
}

void PortLink::CheckAvailablePort(ComboBox& CommPort) {
    // The list is rebuilt on each scan, and its text is then set to the first free number found,
    // for example "3" when ports 1 and 2 fail the probe.
    CommPort.clear();
    for (int number = 1; number <= kHighestScannedPort; ++number)
        if (IsPortAvailable(static_cast<std::int16_t>(number)))
            CommPort.addItem(std::to_string(number));
    CommPort.setText(CommPort.list(0));
}

// Probes with an object of its own, so that neither port's object is disturbed.
bool PortLink::IsPortAvailable(std::int16_t number) {
    // Each step is tried on its own and its failure is swallowed. A port whose open throws counts
    // as unavailable, and the close is still attempted after a failed open.
    std::unique_ptr<SerialObject> probe;
    if (!TryStep([&] { probe = services.serialFactory.create(); })) return false;
    bool available = false;
    TryStep([&] { probe->setCommPort(number); });
    TryStep([&] { probe->setPortOpen(true); });
    TryStep([&] { available = probe->portOpen(); });
    TryStep([&] { probe->setPortOpen(false); });
    return available;
}

}  // namespace tramlix
