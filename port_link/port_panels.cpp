// The two port settings panels (expand or collapse, scan, save and reopen) and
// switching Port B on and off.
#include "port_link/port_link.h"

namespace tramlix {
namespace {

constexpr int kCollapsed = 375;
constexpr int kExpanded = 1815;
constexpr std::string_view kBufferSize = "2048";

void Toggle(Panel& panel) { panel.setHeight(panel.height() == kExpanded ? kCollapsed : kExpanded); }

}  // namespace

void PortLink::CmdComm1_Click() { Toggle(c.CntComm1); }
void PortLink::CmdComm2_Click() { Toggle(c.CntComm2); }

// The scan probes with objects of its own: a port that this program holds open
// stays open (and is not listed).
void PortLink::CmdFind_Click() { CheckAvailablePort(c.CmbCommPort); }
void PortLink::CmdFind2_Click() { CheckAvailablePort(c.CmbCommPort2); }

void PortLink::CmdSaveCOMM1_Click() { SavePortSettings(portA_); }
void PortLink::CmdSaveCOMM2_Click() { SavePortSettings(portB_); }

// START releases the old object before the new one opens, so saving the
// settings of an open port reopens it. A failed opening has shown its message.
void PortLink::SavePortSettings(PortState& port) {
    const PortControls& p = port.c;
    WritePortSettings(port, p.CmbCommPort.text(), p.CmbBaudRate.text(), p.CmbStopBits.text(),
                      p.CmbParity.text(), p.CmbDbits.text(), p.cmbFlow.text(), kBufferSize, kBufferSize);
    Open(port);
    c.TxtDisp2.setFocus();
    p.panel.setHeight(kCollapsed);
}

// On: Port B opens on a new object (no scan when it fails). Off: Port B's
// object is closed and kept.
void PortLink::MnuDualPort_Click() {
    const bool on = !c.MnuDualPort.checked();
    c.MnuDualPort.setChecked(on);
    WriteINI(settings_key::kSection, settings_key::DualPort, on ? "1" : "0", SettingsFile());
    SwitchPortBSet(on, false);
    if (on)
        START2();
    else if (portB_.comm && portB_.comm->portOpen())
        portB_.comm->setPortOpen(false);
}

void PortLink::InstallPortPanelHandlers() {
    c.CmdComm1.Click = [this] { CmdComm1_Click(); };
    c.CmdComm2.Click = [this] { CmdComm2_Click(); };
    c.CmdFind.Click = [this] { CmdFind_Click(); };
    c.CmdFind2.Click = [this] { CmdFind2_Click(); };
    c.CmdSaveCOMM1.Click = [this] { CmdSaveCOMM1_Click(); };
    c.CmdSaveCOMM2.Click = [this] { CmdSaveCOMM2_Click(); };
    c.MnuDualPort.Click = [this] { MnuDualPort_Click(); };
}

}  // namespace tramlix
