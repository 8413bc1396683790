#include <array>
#include <string>

#include "platform/version.h"
#include "port_link/numbers.h"
#include "port_link/try_step.h"
#include "port_link/zar_udov_aduduzi.h"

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

std::string VersionText() {
    return " Tramlix         v" + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

void ZarUdovAduduzi::Form_Load() {
    AddItems(c.CmbBaudRate, kBaudRates);
    AddItems(c.CmbBaudRate2, kBaudRates);
    AddItems(c.CmbDbits, kDataBits);
    AddItems(c.CmbDbits2, kDataBits);
    AddItems(c.CmbParity, kParities);
    AddItems(c.CmbParity2, kParities);
    AddItems(c.cmbFlow, kFlowControls);
    AddItems(c.CmbFLow2, kFlowControls);
    c.CNTStatus.setCaption(VersionText());

    // From here on a step that fails is skipped; start-up shows no message of its own.
    const SettingsBurst reading(*this);
    ReadStartupSettings();

    std::string opened = "NoComm";
    TryStep([&] { opened = START(); });
    if (opened == "NoComm") TryStep([&] { CheckAvailablePort(c.CmbCommPort); });

    if (c.MnuDualPort.checked()) {
        std::string opened2 = "NoComm";
        TryStep([&] { opened2 = START2(); });
        if (opened2 == "NoComm") TryStep([&] { CheckAvailablePort(c.CmbCommPort2); });
    } else {
        SwitchPortBSet(c, false, [](auto&& step) { TryStep(step); });
    }

    LineNo = 0;
    HeaderShownB = false;
    HeaderShownA = false;
    LogFileNo.Create(LogFile());  // when it can't, log writes do nothing
    RxCountA = 0;
}

void ZarUdovAduduzi::ReadStartupSettings() {
    const auto file = SettingsFile();
    auto read = [&](std::string_view key) { return ReadINI(kSettingsSection, key, file); };
    auto boxText = [&](ComboBox& box, std::string_view key) {
        TryStep([&] { box.setText(read(key)); });
    };
    auto flag = [&](std::string_view key, auto&& apply) {
        TryStep([&] {
            if (const auto on = ToFlag(read(key))) apply(*on);
        });
    };
    auto check = [&](MenuItem& item, std::string_view key) {
        flag(key, [&](bool on) { item.setChecked(on); });
    };

    boxText(c.CmbDbits, "par2");
    boxText(c.CmbDbits2, "par22");
    boxText(c.CmbStopBits, "par1");
    boxText(c.CmbStopbits2, "par21");
    boxText(c.CmbParity, "par3");
    boxText(c.CmbParity2, "par23");
    boxText(c.cmbFlow, "par0");
    boxText(c.CmbFLow2, "par20");
    boxText(c.CmbCommPort, "par5");
    boxText(c.CmbBaudRate, "par4");
    boxText(c.CmbCommPort2, "par25");
    boxText(c.CmbBaudRate2, "par24");
    check(c.SndHexA, "SendHexA");
    check(c.SndHexB, "SendHexB");
    check(c.RecVHexA, "RecVHexA");
    check(c.RecVHexB, "RecVHexB");
    TryStep([&] {
        if (const auto value = ToInt32(read("LineMonitor"))) c.ChkMonitor.setValue(*value);
    });
    check(c.EnableLineNo, "EnableLineNo");
    check(c.RecVHexAscA, "RecVHexAscA");
    check(c.RecVHexAscB, "RecVHexAscB");
    check(c.MnuDualPort, "DualPort");
    check(c.MnuCRCL, "EnableCRCL");
    flag("DataLogMode", [&](bool on) { DataLogOn = on; });
    TryStep([&] { c.mnuDataLog.setChecked(DataLogOn); });
}

void ZarUdovAduduzi::ClearScreen() {
    c.TxtSend2.setText("");
    c.TxtSend.setText("");
    c.TxtDisp2.setText("");
    RxCountA = 0;
    RxCountB = 0;
    LineNo = 0;
    c.TxtDisp2.setFontName("MS Sans Serif");
    LastRxWasA = false;
    LastRxWasB = false;
    HexViewLoaded = false;
}

}  // namespace tramlix
