#include "port_link/zar_udov_aduduzi.h"

#include "port_link/port_side.h"

namespace tramlix {

ZarUdovAduduzi::ZarUdovAduduzi(Controls& controls, Services& services_)
    : c(controls), services(services_) {}

ZarUdovAduduzi::PortSide ZarUdovAduduzi::Side(Port port) {
    if (port == Port::A)
        return {Port::A,       kPortATexts,   comm,         comm2,        RxBytesA,
                LastRxCharA,   RxCountA,      c.LblReceived, c.RecVHexA,  c.RecVHexAscA,
                c.SndHexA,     HeaderShownA,  HeaderShownB, LastRxWasA,   LastRxWasB,
                c.TxtSend,     LastSentA};
    return {Port::B,       kPortBTexts,   comm2,     comm,          RxBytesB,
            LastRxCharB,   RxCountB,      c.LblSend, c.RecVHexB,    c.RecVHexAscB,
            c.SndHexB,     HeaderShownB,  HeaderShownA, LastRxWasB, LastRxWasA,
            c.TxtSend2,    LastSentB};
}

void ZarUdovAduduzi::InstallHandlers() {
    c.TxtSend.GotFocus = [this] { TxtSend_GotFocus(); };
    c.TxtSend.KeyDown = [this](int key, int shift) { TxtSend_KeyDown(key, shift); };
    c.TxtSend2.GotFocus = [this] { TxtSend2_GotFocus(); };
    c.TxtSend2.KeyDown = [this](int key, int shift) { TxtSend2_KeyDown(key, shift); };
}

std::filesystem::path ZarUdovAduduzi::SettingsFile() const {
    return services.programFolder / "MivraComm.ini";
}

std::filesystem::path ZarUdovAduduzi::LogFile() const {
    return services.programFolder / "Log.Txt";
}

}  // namespace tramlix
