/*
 * Builds the window logic over its controls and services, maps a port to the state and controls
 * that belong to it, and gives the paths of the settings and log files in the program folder.
 */
#include "port_link/zar_udov_aduduzi.h"

#include "port_link/port_side.h"

namespace tramlix {

// It only stores the two references, so both arguments must outlive the object.
ZarUdovAduduzi::ZarUdovAduduzi(Controls& controls, Services& services_)
    : c(controls), services(services_) {}

// Builds a PortSide from one port's own members and controls, and fills otherComm,
// otherHeaderShown and otherLastRxWas from the other port, so one body of receive and send code
// serves both ports. Any value other than Port::A yields port B's side.
ZarUdovAduduzi::PortSide ZarUdovAduduzi::Side(Port port) {
    if (port == Port::A)
        return {.port = Port::A,
                .texts = kPortATexts,
                .comm = comm,
                .otherComm = comm2,
                .RxBytes = RxBytesA,
                .LastRxChar = LastRxCharA,
                .RxCount = RxCountA,
                .counterLabel = c.LblReceived,
                .RecVHex = c.RecVHexA,
                .RecVHexAsc = c.RecVHexAscA,
                .SndHex = c.SndHexA,
                .HeaderShown = HeaderShownA,
                .otherHeaderShown = HeaderShownB,
                .LastRxWas = LastRxWasA,
                .otherLastRxWas = LastRxWasB,
                .sendBox = c.TxtSend,
                .LastSent = LastSentA};
    return {.port = Port::B,
            .texts = kPortBTexts,
            .comm = comm2,
            .otherComm = comm,
            .RxBytes = RxBytesB,
            .LastRxChar = LastRxCharB,
            .RxCount = RxCountB,
            .counterLabel = c.LblSend,
            .RecVHex = c.RecVHexB,
            .RecVHexAsc = c.RecVHexAscB,
            .SndHex = c.SndHexB,
            .HeaderShown = HeaderShownB,
            .otherHeaderShown = HeaderShownA,
            .LastRxWas = LastRxWasB,
            .otherLastRxWas = LastRxWasA,
            .sendBox = c.TxtSend2,
            .LastSent = LastSentB};
}

// The path is only joined onto the folder; nothing here checks that the file or folder exists.
std::filesystem::path ZarUdovAduduzi::SettingsFile() const {
    return services.programFolder / "MivraComm.ini";
}

std::filesystem::path ZarUdovAduduzi::LogFile() const {
    return services.programFolder / "Log.Txt";
}

}  // namespace tramlix
