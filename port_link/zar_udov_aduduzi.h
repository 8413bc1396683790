#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini_file.h"
#include "port_link/receive_log.h"
#include "port_link/window_controls.h"

namespace tramlix {

enum class Port { A, B };

// The settings file's one section.
inline constexpr std::string_view kSettingsSection = "MivraComm";

// Port B's set: nine controls enabled exactly while dual-port mode is on, always
// switched together and in this order. `step` runs each switch (start-up runs
// them so that one that fails is skipped).
template <typename Step>
void SwitchPortBSet(Controls& c, bool enabled, Step&& step) {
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

// " Tramlix         v3.0.0": the status line's text at start-up.
std::string VersionText();

// The main window's logic: its run state, the settings file, opening and
// scanning ports, start-up, ClearScreen, the receive path and the send boxes.
// The handlers work on the controls through their interfaces and keep no state
// beyond the run state below.
class ZarUdovAduduzi {
public:
    ZarUdovAduduzi(Controls& controls, Services& services);
    ZarUdovAduduzi(const ZarUdovAduduzi&) = delete;
    ZarUdovAduduzi& operator=(const ZarUdovAduduzi&) = delete;

    // Start-up, run once before the window first shows.
    void Form_Load();
    void ClearScreen();

    // Settings file and port opening.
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

    // Receive path.
    void comm_OnComm();
    void comm2_OnComm();

    // Send boxes.
    void TxtSend_GotFocus();
    void TxtSend_KeyDown(int KeyCode, int Shift);
    void TxtSend2_GotFocus();
    void TxtSend2_KeyDown(int KeyCode, int Shift);

    std::filesystem::path SettingsFile() const;
    std::filesystem::path LogFile() const;

    // Run state, read and written directly by the handlers.
    ReceiveLog LogFileNo;
    std::int64_t RxCountA = 0;
    std::int64_t RxCountB = 0;
    std::int64_t LineNo = 0;
    bool DataLogOn = false;
    bool HeaderShownA = false;
    bool HeaderShownB = false;
    bool LastRxWasA = false;
    bool LastRxWasB = false;
    std::string LastRxCharA;
    std::string LastRxCharB;
    std::string LastSentA;
    std::string LastSentB;
    std::string RxBytesA;
    std::string RxBytesB;
    bool HexViewLoaded = false;
    std::unique_ptr<SerialObject> comm;
    std::unique_ptr<SerialObject> comm2;

    Controls& c;
    Services& services;

private:
    struct PortSide;

    // While one lives, the settings file is read once for all lookups: start-up reads
    // some thirty keys, and a large or broken file must not cost a pass per key.
    class SettingsBurst {
    public:
        explicit SettingsBurst(const ZarUdovAduduzi& w) : w_(w) { ++w_.settingsBursts_; }
        ~SettingsBurst() {
            if (--w_.settingsBursts_ == 0) w_.settingsSnapshot_.reset();
        }
        SettingsBurst(const SettingsBurst&) = delete;
        SettingsBurst& operator=(const SettingsBurst&) = delete;

    private:
        const ZarUdovAduduzi& w_;
    };
    mutable int settingsBursts_ = 0;
    mutable std::optional<ProfileSnapshot> settingsSnapshot_;

    PortSide Side(Port port);

    std::string Open(Port port);
    bool IsPortAvailable(std::int16_t number);
    void WritePortSettings(Port port, std::string_view PortNo, std::string_view BaudRate,
                           std::string_view StopBits, std::string_view Parity,
                           std::string_view Databits, std::string_view FlowControl,
                           std::string_view InBuff, std::string_view OutBuff) const;
    void ReadStartupSettings();
    void OnComm(Port port);
    void HeaderStep(PortSide& side, std::string& pane, std::string& log);
    void SendBox_KeyDown(Port port, int KeyCode);
    void Send(Port port);
};

}  // namespace tramlix
