/*
 * Builds the port link. The constructor binds the shared controls and services, then gives each
 * port its texts and its own set of controls, picked from the form's paired controls by a macro.
 * The file also names the settings and log files inside the program folder. It installs the send
 * boxes' handlers before the option toggles' and port panels'.
 */
#include "port_link/port_link.h"

namespace tramlix {

// A port's controls, picked by name from the pairs; `P` picks the port's.
#define TRAMLIX_PORT_CONTROLS(P)                                                                           \
    PortControls {                                                                                          \
        .panel = c.P(CntComm1, CntComm2), .CmbCommPort = c.P(CmbCommPort, CmbCommPort2),                    \
        .CmbBaudRate = c.P(CmbBaudRate, CmbBaudRate2), .CmbDbits = c.P(CmbDbits, CmbDbits2),                \
        .CmbParity = c.P(CmbParity, CmbParity2), .CmbStopBits = c.P(CmbStopBits, CmbStopbits2),             \
        .cmbFlow = c.P(cmbFlow, CmbFLow2), .sendBox = c.P(TxtSend, TxtSend2),                               \
        .counterLabel = c.P(LblReceived, LblSend), .SndHex = c.P(SndHexA, SndHexB),                         \
        .RecVHex = c.P(RecVHexA, RecVHexB), .RecVHexAsc = c.P(RecVHexAscA, RecVHexAscB),                    \
    }

// Members are initialised in declaration order, and c comes before portA_ and portB_ in the class.
// So c is already bound when the macro reads it.
PortLink::PortLink(PortLinkControls& controls, Services& services_)
    : c(controls),
      services(services_),
      portA_(Port::A, kPortATexts, TRAMLIX_PORT_CONTROLS(TRAMLIX_PORT_A)),
      portB_(Port::B, kPortBTexts, TRAMLIX_PORT_CONTROLS(TRAMLIX_PORT_B)) {}

#undef TRAMLIX_PORT_CONTROLS

// Both file names are fixed; only services.programFolder varies between runs.
std::filesystem::path PortLink::SettingsFile() const { return services.programFolder / "MivraComm.ini"; }

std::filesystem::path PortLink::LogFile() const { return services.programFolder / "Log.Txt"; }

// Each concern's file installs its own handlers.
void PortLink::InstallPortLinkHandlers() {
    // The lambdas capture this, so the PortLink must outlive its controls. It cannot be copied,
    // since copying is deleted.
    c.TxtSend.GotFocus = [this] { TxtSend_GotFocus(); };
    c.TxtSend.KeyDown = [this](int key, int shift) { TxtSend_KeyDown(key, shift); };
    c.TxtSend2.GotFocus = [this] { TxtSend2_GotFocus(); };
    c.TxtSend2.KeyDown = [this](int key, int shift) { TxtSend2_KeyDown(key, shift); };
    InstallOptionToggleHandlers();
    InstallPortPanelHandlers();
}

}  // namespace tramlix
