// The options that a click switches: nine check-mark items of the menu and the
// line monitor's check button. Each click writes its key(s) at once.
#include <string_view>

#include "port_link/port_link.h"

namespace tramlix {

// Flips the item's mark and stores it; returns the new state.
bool PortLink::SwitchOption(MenuItem& item, std::string_view key) {
    const bool on = !item.checked();
    item.setChecked(on);
    WriteINI(settings_key::kSection, key, on ? "1" : "0", SettingsFile());
    return on;
}

// One of a port's two receive formats: setting it clears its partner, whose key
// is written too, so the file never holds both on from a click.
void PortLink::SwitchFormat(MenuItem& item, std::string_view key, MenuItem& partner,
                            std::string_view partnerKey) {
    if (!SwitchOption(item, key)) return;
    partner.setChecked(false);
    WriteINI(settings_key::kSection, partnerKey, "0", SettingsFile());
}

void PortLink::EnableLineNo_Click() { SwitchOption(c.EnableLineNo, settings_key::EnableLineNo); }
void PortLink::MnuCRCL_Click() { SwitchOption(c.MnuCRCL, settings_key::EnableCRCL); }
void PortLink::SndHexA_Click() { SwitchOption(c.SndHexA, portA_.texts.SendHex); }
void PortLink::SndHexB_Click() { SwitchOption(c.SndHexB, portB_.texts.SendHex); }

void PortLink::mnuDataLog_Click() {
    state_.DataLogOn = SwitchOption(c.mnuDataLog, settings_key::DataLogMode);
}

void PortLink::RecVHexA_Click() {
    SwitchFormat(c.RecVHexA, portA_.texts.RecVHex, c.RecVHexAscA, portA_.texts.RecVHexAsc);
}
void PortLink::RecVHexAscA_Click() {
    SwitchFormat(c.RecVHexAscA, portA_.texts.RecVHexAsc, c.RecVHexA, portA_.texts.RecVHex);
}
void PortLink::RecVHexB_Click() {
    SwitchFormat(c.RecVHexB, portB_.texts.RecVHex, c.RecVHexAscB, portB_.texts.RecVHexAsc);
}
void PortLink::RecVHexAscB_Click() {
    SwitchFormat(c.RecVHexAscB, portB_.texts.RecVHexAsc, c.RecVHexB, portB_.texts.RecVHex);
}

// The button has already changed its value: 0 became 1, 1 and 2 became 0.
void PortLink::ChkMonitor_Click() {
    WriteINI(settings_key::kSection, settings_key::LineMonitor, c.ChkMonitor.value() == 1 ? "1" : "0",
             SettingsFile());
}

void PortLink::InstallOptionToggleHandlers() {
    c.EnableLineNo.Click = [this] { EnableLineNo_Click(); };
    c.MnuCRCL.Click = [this] { MnuCRCL_Click(); };
    c.mnuDataLog.Click = [this] { mnuDataLog_Click(); };
    c.SndHexA.Click = [this] { SndHexA_Click(); };
    c.SndHexB.Click = [this] { SndHexB_Click(); };
    c.RecVHexA.Click = [this] { RecVHexA_Click(); };
    c.RecVHexAscA.Click = [this] { RecVHexAscA_Click(); };
    c.RecVHexB.Click = [this] { RecVHexB_Click(); };
    c.RecVHexAscB.Click = [this] { RecVHexAscB_Click(); };
    c.ChkMonitor.Click = [this] { ChkMonitor_Click(); };
}

}  // namespace tramlix
