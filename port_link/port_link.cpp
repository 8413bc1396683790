#include "port_link/port_link.h"

namespace tramlix {

PortLink::PortLink(PortLinkControls& controls, Services& services_)
    : c(controls),
      services(services_),
      portA_(Port::A, kPortATexts,
             {c.CntComm1, c.CmbCommPort, c.CmbBaudRate, c.CmbDbits, c.CmbParity, c.CmbStopBits, c.cmbFlow,
              c.TxtSend, c.LblReceived, c.SndHexA, c.RecVHexA, c.RecVHexAscA}),
      portB_(Port::B, kPortBTexts,
             {c.CntComm2, c.CmbCommPort2, c.CmbBaudRate2, c.CmbDbits2, c.CmbParity2, c.CmbStopbits2,
              c.CmbFLow2, c.TxtSend2, c.LblSend, c.SndHexB, c.RecVHexB, c.RecVHexAscB}) {}

std::filesystem::path PortLink::SettingsFile() const { return services.programFolder / "MivraComm.ini"; }

std::filesystem::path PortLink::LogFile() const { return services.programFolder / "Log.Txt"; }

// Each concern's file installs its own handlers.
void PortLink::InstallPortLinkHandlers() {
    c.TxtSend.GotFocus = [this] { TxtSend_GotFocus(); };
    c.TxtSend.KeyDown = [this](int key, int shift) { TxtSend_KeyDown(key, shift); };
    c.TxtSend2.GotFocus = [this] { TxtSend2_GotFocus(); };
    c.TxtSend2.KeyDown = [this](int key, int shift) { TxtSend2_KeyDown(key, shift); };
    InstallOptionToggleHandlers();
    InstallPortPanelHandlers();
}

}  // namespace tramlix
