#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "port_link/port_link_controls.h"
#include "port_link/port_state.h"
#include "port_link/receive_log.h"
#include "port_link/services.h"
#include "port_link/profile.h"

namespace tramlix {

// The run state that belongs to neither port.
struct RunState {
    ReceiveLog LogFileNo;        // the receive log, open from start-up to unload
    std::int64_t LineNo = 0;     // the number in every header
    bool DataLogOn = false;      // DataLog mode
    bool HexViewLoaded = false;  // the display holds a hex view
};

// The main window's port link: its run state, the settings file, opening and
// scanning ports, start-up, ClearScreen, the receive path, the send boxes, the
// option toggles and the port panels. Its handlers are its methods, named as
// the design names them; the state is changed by them alone. The workspace
// completes the window (ZarUdovAduduzi) and reaches this part through its
// public methods.
class PortLink {
public:
    PortLink(PortLinkControls& controls, Services& services);
    PortLink(const PortLink&) = delete;
    PortLink& operator=(const PortLink&) = delete;

    // Points the port link's control events at these handlers.
    void InstallPortLinkHandlers();

    // Start-up (startup.cpp), run once before the window first shows.
    void Form_Load();
    void ClearScreen();

    // Settings file and port opening (port_opening.cpp).
    std::string ReadINI(std::string_view Section, std::string_view KeyName,
                        const std::filesystem::path& FileName) const;
    void WriteINI(std::string_view sSection, std::string_view sKeyName, std::string_view sNewString,
                  const std::filesystem::path& sFileName) const;
    void WriteCommSet(std::string_view PortNo, std::string_view BaudRate, std::string_view StopBits,
                      std::string_view Parity, std::string_view Databits,
                      std::string_view FlowControl, std::string_view InBuff,
                      std::string_view OutBuff) const;
    void WriteCommSet2(std::string_view PortNo, std::string_view BaudRate,
                       std::string_view StopBits, std::string_view Parity,
                       std::string_view Databits, std::string_view FlowControl,
                       std::string_view InBuff, std::string_view OutBuff) const;
    std::string START();
    std::string START2();
    void CheckAvailablePort(ComboBox& CommPort);

    // Receive path (receive_path.cpp).
    void comm_OnComm();
    void comm2_OnComm();

    // Send boxes (send_boxes.cpp).
    void TxtSend_GotFocus();
    void TxtSend_KeyDown(int KeyCode, int Shift);
    void TxtSend2_GotFocus();
    void TxtSend2_KeyDown(int KeyCode, int Shift);

    // Option toggles (option_toggles.cpp).
    void EnableLineNo_Click();
    void MnuCRCL_Click();
    void mnuDataLog_Click();
    void SndHexA_Click();
    void SndHexB_Click();
    void RecVHexA_Click();
    void RecVHexAscA_Click();
    void RecVHexB_Click();
    void RecVHexAscB_Click();
    void ChkMonitor_Click();

    // Port settings panels and dual-port switching (port_panels.cpp).
    void CmdComm1_Click();
    void CmdComm2_Click();
    void CmdFind_Click();
    void CmdFind2_Click();
    void CmdSaveCOMM1_Click();
    void CmdSaveCOMM2_Click();
    void MnuDualPort_Click();

    // The end of the program (receive_path.cpp): what waits at an open port
    // goes through its receive path, then the receive log closes.
    void EndReceiving();

    // The hex view has put its dump into the display.
    void HexViewShown() { state_.HexViewLoaded = true; }

    const RunState& state() const { return state_; }
    const PortState& portA() const { return portA_; }
    const PortState& portB() const { return portB_; }

    std::filesystem::path SettingsFile() const;
    std::filesystem::path LogFile() const;

    PortLinkControls& c;
    Services& services;

private:
    // Tests arrange the run state through it.
    friend struct RunStateAccess;

    PortState& Side(Port port) { return port == Port::A ? portA_ : portB_; }
    PortState& Other(const PortState& port) { return port.port == Port::A ? portB_ : portA_; }

    void InstallOptionToggleHandlers();
    void InstallPortPanelHandlers();
    void ReadStartupSettings();
    void ReadPortSettings(const PortState& port);
    void SwitchPortBSet(bool enabled, bool skipFailures);
    std::string Open(PortState& port);
    bool IsPortAvailable(std::int16_t number);
    void WritePortSettings(const PortState& port, std::string_view PortNo, std::string_view BaudRate,
                           std::string_view StopBits, std::string_view Parity,
                           std::string_view Databits, std::string_view FlowControl,
                           std::string_view InBuff, std::string_view OutBuff) const;
    void SavePortSettings(PortState& port);
    void OnComm(PortState& port);
    void HeaderStep(PortState& port, std::string& pane, std::string& log);
    void TakeWhatWaits(PortState& port);
    void SendBox_KeyDown(PortState& port, int KeyCode);
    void Send(PortState& port);
    bool SwitchOption(MenuItem& item, std::string_view key);
    void SwitchFormat(MenuItem& item, std::string_view key, MenuItem& partner, std::string_view partnerKey);

    Profile profile_;
    RunState state_;
    PortState portA_;
    PortState portB_;
};

}  // namespace tramlix
