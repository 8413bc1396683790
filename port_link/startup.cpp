/*
 * Fills both ports' option lists and reads the saved settings into the controls. It then opens
 * Port A and, in dual-port mode, Port B, scanning that port's list when its opening gives
 * "NoComm". Last, it resets the line and header state and creates the receive log. SwitchPortBSet
 * is also called by the dual-port menu, and ClearScreen by Escape in a send box.
 */
#include <array>
#include <string>

#include "platform/version.h"
#include "port_link/numbers.h"
#include "port_link/port_link.h"
#include "port_link/try_step.h"

namespace tramlix {
namespace {

constexpr std::array<std::string_view, 18> kBaudRates = {
    "75",   "110",  "134",  "150",   "300",   "600",   "1200",   "1800",   "2400",
    "4800", "7200", "9600", "14400", "19200", "38400", "57600", "115200", "128000"};
constexpr std::array<std::string_view, 2> kDataBits = {"7", "8"};
constexpr std::array<std::string_view, 3> kParities = {"e", "o", "n"};
constexpr std::array<std::string_view, 4> kFlowControls = {"3", "2", "1", "0"};

template <std::size_t N>
void AddItems(ComboBox& box, const std::array<std::string_view, N>& items) {
    for (std::string_view item : items) box.addItem(item);
}

}  // namespace

void PortLink::Form_Load() {
    // Both ports get the same items; CmbStopBits and CmbCommPort get none here.
    for (const PortState* port : {&portA_, &portB_}) {
        AddItems(port->c.CmbBaudRate, kBaudRates);
        AddItems(port->c.CmbDbits, kDataBits);
        AddItems(port->c.CmbParity, kParities);
        AddItems(port->c.cmbFlow, kFlowControls);
    }
    c.CNTStatus.setCaption(" " + VersionText("         "));

    // From here on a step that fails is skipped; start-up shows no message of its own.
    const Profile::Burst reading(profile_);
    // The Burst above lives until Form_Load returns, so lookups made through profile_ meanwhile
    // share one snapshot of the file.
    ReadStartupSettings();

    // When START fails, opened keeps "NoComm" and Port A's scan still runs.
    std::string opened = "NoComm";
    TryStep([&] { opened = START(); });
    if (opened == "NoComm") TryStep([&] { CheckAvailablePort(c.CmbCommPort); });

    if (c.MnuDualPort.checked()) {
        std::string opened2 = "NoComm";
        TryStep([&] { opened2 = START2(); });
        if (opened2 == "NoComm") TryStep([&] { CheckAvailablePort(c.CmbCommPort2); });
    } else {
        SwitchPortBSet(false, true);
    }

    // Clearing HeaderShown lets the first receive on either port show its header.
    state_.LineNo = 0;
    portB_.HeaderShown = false;
    portA_.HeaderShown = false;
    state_.LogFileNo.Create(LogFile());  // when it can't, log writes do nothing
    portA_.RxCount = 0;
}

// The keys in the order the settings file is read at start-up, each port's
// after Port A's.
void PortLink::ReadStartupSettings() {
    // Each key is read in its own TryStep, so a missing or bad key leaves its control as it is and
    // the next key is still read.
    const auto file = SettingsFile();
    auto read = [&](std::string_view key) { return ReadINI(settings_key::kSection, key, file); };
    auto boxText = [&](ComboBox& box, std::string_view key) {
        TryStep([&] { box.setText(read(key)); });
    };
    auto flag = [&](std::string_view key, auto&& apply) {
        TryStep([&] {
            // When ToFlag yields nothing, apply is not called and the option keeps its current
            // state.
            if (const auto on = ToFlag(read(key))) apply(*on);
        });
    };
    auto check = [&](MenuItem& item, std::string_view key) {
        flag(key, [&](bool on) { item.setChecked(on); });
    };
    const PortState& a = portA_;
    const PortState& b = portB_;

    boxText(a.c.CmbDbits, a.texts.par2);
    boxText(b.c.CmbDbits, b.texts.par2);
    boxText(a.c.CmbStopBits, a.texts.par1);
    boxText(b.c.CmbStopBits, b.texts.par1);
    boxText(a.c.CmbParity, a.texts.par3);
    boxText(b.c.CmbParity, b.texts.par3);
    boxText(a.c.cmbFlow, a.texts.par0);
    boxText(b.c.cmbFlow, b.texts.par0);
    boxText(a.c.CmbCommPort, a.texts.par5);
    boxText(a.c.CmbBaudRate, a.texts.par4);
    boxText(b.c.CmbCommPort, b.texts.par5);
    boxText(b.c.CmbBaudRate, b.texts.par4);
    check(a.c.SndHex, a.texts.SendHex);
    check(b.c.SndHex, b.texts.SendHex);
    check(a.c.RecVHex, a.texts.RecVHex);
    check(b.c.RecVHex, b.texts.RecVHex);
    TryStep([&] {
        if (const auto value = ToInt32(read(settings_key::LineMonitor))) c.ChkMonitor.setValue(*value);
    });
    check(c.EnableLineNo, settings_key::EnableLineNo);
    check(a.c.RecVHexAsc, a.texts.RecVHexAsc);
    check(b.c.RecVHexAsc, b.texts.RecVHexAsc);
    check(c.MnuDualPort, settings_key::DualPort);
    check(c.MnuCRCL, settings_key::EnableCRCL);
    // DataLogOn is set from the key and the menu check is then copied from it, so without the key
    // the menu still matches the mode.
    flag(settings_key::DataLogMode, [&](bool on) { state_.DataLogOn = on; });
    TryStep([&] { c.mnuDataLog.setChecked(state_.DataLogOn); });
}

// Port B's set: nine controls enabled exactly while dual-port mode is on,
// always switched together and in this order. Start-up skips a switch that fails.
void PortLink::SwitchPortBSet(bool enabled, bool skipFailures) {
    // With skipFailures, each change runs in its own TryStep and a failure skips only that
    // control; without it, the first failure reaches the caller and the later controls keep their
    // state.
    auto step = [&](auto&& change) {
        if (skipFailures)
            TryStep(change);
        else
            change();
    };
    step([&] { c.SndHexB.setEnabled(enabled); });
    step([&] { c.RecVHexB.setEnabled(enabled); });
    step([&] { c.ChkMonitor.setEnabled(enabled); });
    step([&] { c.RecVHexAscB.setEnabled(enabled); });
    step([&] { c.CmbCommPort2.setEnabled(enabled); });
    step([&] { c.CmdFind2.setEnabled(enabled); });
    step([&] { c.CmbBaudRate2.setEnabled(enabled); });
    step([&] { c.CmdSaveCOMM2.setEnabled(enabled); });
    step([&] { c.TxtSend2.setEnabled(enabled); });
}

// Resetting LastRxWas on both ports makes the next DataLog receive on either port print its
// header; HeaderShown is left as it is.
void PortLink::ClearScreen() {
    c.TxtSend2.setText("");
    c.TxtSend.setText("");
    c.TxtDisp2.setText("");
    portA_.RxCount = 0;
    portB_.RxCount = 0;
    state_.LineNo = 0;
    c.TxtDisp2.setFontName("MS Sans Serif");
    portA_.LastRxWas = false;
    portB_.LastRxWas = false;
    state_.HexViewLoaded = false;
}

}  // namespace tramlix
