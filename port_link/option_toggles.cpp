#include "port_link/option_toggles.h"

#include <string_view>

namespace tramlix {
namespace {

void Write(ZarUdovAduduzi& w, std::string_view key, bool on) {
    w.WriteINI(kSettingsSection, key, on ? "1" : "0", w.SettingsFile());
}

// Flips the item's mark and stores it; returns the new state.
bool Switch(ZarUdovAduduzi& w, MenuItem& item, std::string_view key) {
    const bool on = !item.checked();
    item.setChecked(on);
    Write(w, key, on);
    return on;
}

// One of a port's two receive formats: setting it clears its partner, whose key
// is written too, so the file never holds both on from a click.
void SwitchFormat(ZarUdovAduduzi& w, MenuItem& item, std::string_view key, MenuItem& partner,
                  std::string_view partnerKey) {
    if (!item.checked()) {
        item.setChecked(true);
        Write(w, key, true);
        partner.setChecked(false);
        Write(w, partnerKey, false);
    } else {
        item.setChecked(false);
        Write(w, key, false);
    }
}

}  // namespace

void EnableLineNo_Click(ZarUdovAduduzi& w) { Switch(w, w.c.EnableLineNo, "EnableLineNo"); }
void MnuCRCL_Click(ZarUdovAduduzi& w) { Switch(w, w.c.MnuCRCL, "EnableCRCL"); }
void SndHexA_Click(ZarUdovAduduzi& w) { Switch(w, w.c.SndHexA, "SendHexA"); }
void SndHexB_Click(ZarUdovAduduzi& w) { Switch(w, w.c.SndHexB, "SendHexB"); }

void mnuDataLog_Click(ZarUdovAduduzi& w) {
    const bool on = !w.c.mnuDataLog.checked();
    w.c.mnuDataLog.setChecked(on);
    w.DataLogOn = on;
    Write(w, "DataLogMode", on);
}

void RecVHexA_Click(ZarUdovAduduzi& w) {
    SwitchFormat(w, w.c.RecVHexA, "RecVHexA", w.c.RecVHexAscA, "RecVHexAscA");
}
void RecVHexAscA_Click(ZarUdovAduduzi& w) {
    SwitchFormat(w, w.c.RecVHexAscA, "RecVHexAscA", w.c.RecVHexA, "RecVHexA");
}
void RecVHexB_Click(ZarUdovAduduzi& w) {
    SwitchFormat(w, w.c.RecVHexB, "RecVHexB", w.c.RecVHexAscB, "RecVHexAscB");
}
void RecVHexAscB_Click(ZarUdovAduduzi& w) {
    SwitchFormat(w, w.c.RecVHexAscB, "RecVHexAscB", w.c.RecVHexB, "RecVHexB");
}

// The button has already changed its value: 0 became 1, 1 and 2 became 0.
void ChkMonitor_Click(ZarUdovAduduzi& w) { Write(w, "LineMonitor", w.c.ChkMonitor.value() == 1); }

void InstallOptionToggleHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    c.EnableLineNo.Click = [&w] { EnableLineNo_Click(w); };
    c.MnuCRCL.Click = [&w] { MnuCRCL_Click(w); };
    c.mnuDataLog.Click = [&w] { mnuDataLog_Click(w); };
    c.SndHexA.Click = [&w] { SndHexA_Click(w); };
    c.SndHexB.Click = [&w] { SndHexB_Click(w); };
    c.RecVHexA.Click = [&w] { RecVHexA_Click(w); };
    c.RecVHexAscA.Click = [&w] { RecVHexAscA_Click(w); };
    c.RecVHexB.Click = [&w] { RecVHexB_Click(w); };
    c.RecVHexAscB.Click = [&w] { RecVHexAscB_Click(w); };
    c.ChkMonitor.Click = [&w] { ChkMonitor_Click(w); };
}

}  // namespace tramlix
