#include "port_link/port_panels.h"

namespace tramlix {
namespace {

constexpr int kCollapsed = 375;
constexpr int kExpanded = 1815;
constexpr std::string_view kBufferSize = "2048";

void Toggle(Panel& panel) { panel.setHeight(panel.height() == kExpanded ? kCollapsed : kExpanded); }

}  // namespace

void CmdComm1_Click(ZarUdovAduduzi& w) { Toggle(w.c.CntComm1); }
void CmdComm2_Click(ZarUdovAduduzi& w) { Toggle(w.c.CntComm2); }

// The scan probes with objects of its own: a port that this program holds open
// stays open (and is not listed).
void CmdFind_Click(ZarUdovAduduzi& w) { w.CheckAvailablePort(w.c.CmbCommPort); }
void CmdFind2_Click(ZarUdovAduduzi& w) { w.CheckAvailablePort(w.c.CmbCommPort2); }

// START releases the old object before the new one opens, so saving the
// settings of an open port reopens it. A failed opening has shown its message.
void CmdSaveCOMM1_Click(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    w.WriteCommSet(c.CmbCommPort.text(), c.CmbBaudRate.text(), c.CmbStopBits.text(),
                   c.CmbParity.text(), c.CmbDbits.text(), c.cmbFlow.text(), kBufferSize,
                   kBufferSize);
    w.START();
    c.TxtDisp2.setFocus();
    c.CntComm1.setHeight(kCollapsed);
}

void CmdSaveCOMM2_Click(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    w.WriteCommSet2(c.CmbCommPort2.text(), c.CmbBaudRate2.text(), c.CmbStopbits2.text(),
                    c.CmbParity2.text(), c.CmbDbits2.text(), c.CmbFLow2.text(), kBufferSize,
                    kBufferSize);
    w.START2();
    c.TxtDisp2.setFocus();
    c.CntComm2.setHeight(kCollapsed);
}

// On: Port B opens on a new object (no scan when it fails). Off: Port B's
// object is closed and kept.
void MnuDualPort_Click(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    const bool on = !c.MnuDualPort.checked();
    c.MnuDualPort.setChecked(on);
    w.WriteINI(kSettingsSection, "DualPort", on ? "1" : "0", w.SettingsFile());
    SwitchPortBSet(c, on, [](auto&& step) { step(); });
    if (on)
        w.START2();
    else if (w.comm2 && w.comm2->portOpen())
        w.comm2->setPortOpen(false);
}

void InstallPortPanelHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    c.CmdComm1.Click = [&w] { CmdComm1_Click(w); };
    c.CmdComm2.Click = [&w] { CmdComm2_Click(w); };
    c.CmdFind.Click = [&w] { CmdFind_Click(w); };
    c.CmdFind2.Click = [&w] { CmdFind2_Click(w); };
    c.CmdSaveCOMM1.Click = [&w] { CmdSaveCOMM1_Click(w); };
    c.CmdSaveCOMM2.Click = [&w] { CmdSaveCOMM2_Click(w); };
    c.MnuDualPort.Click = [&w] { MnuDualPort_Click(w); };
}

}  // namespace tramlix
