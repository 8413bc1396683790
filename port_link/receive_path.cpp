#include <string>

#include "conversions/conversions.h"
#include "platform/serial_object.h"
#include "port_link/port_side.h"
#include "port_link/try_step.h"
#include "port_link/zar_udov_aduduzi.h"

namespace tramlix {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The message that an event code reports in the pane, or nothing.
std::string_view LineStatusMessage(int code) {
    switch (code) {
        case 1: return "Too Few Characters";
        case 1002: return "CTS Time Out";
        case 1003: return "DRS Time Out";
        case 1004: return "Framing Error";
        case 1006: return "Port Overrun";
        case 1007: return "CD Time Out";
        case 1008: return "RX Buffer Oferflow";
        case 1009: return "Parity Error";
        case 1010: return "TX Buffer Full";
        case 1011: return "Unexpected DCB Error";
        default: return {};
    }
}

}  // namespace

void ZarUdovAduduzi::comm_OnComm() { OnComm(Port::A); }

void ZarUdovAduduzi::comm2_OnComm() { OnComm(Port::B); }

// One receive event. Every step that fails is skipped; the handler never fails.
// The event's display text goes to the pane in one append and to the log in one
// write: byte for byte what showing each fragment in turn would give.
void ZarUdovAduduzi::OnComm(Port port) {
    PortSide side = Side(port);

    // A failing read counts as an event without bytes: nothing old is shown or sent again.
    side.RxBytes.clear();
    TryStep([&] {
        if (side.comm) side.RxBytes = side.comm->input();
    });
    const std::string& bytes = side.RxBytes;

    TryStep([&] {
        if (c.ChkMonitor.value() == 1 && side.otherComm && side.otherComm->portOpen())
            side.otherComm->output(bytes);
    });

    std::string paneHeader, logHeader;
    TryStep([&] { HeaderStep(side, paneHeader, logHeader); });

    std::string fragments;
    TryStep([&] {
        if (bytes.empty()) return;
        side.LastRxChar.assign(1, bytes.back());
        if (side.RecVHex.checked())
            fragments = Hexconvert(bytes);
        else if (side.RecVHexAsc.checked())
            fragments = HEXASCIIconvert(bytes);
    });
    const std::string& shown = fragments.empty() ? bytes : fragments;

    TryStep([&] { c.TxtDisp2.append(paneHeader); });
    TryStep([&] { c.TxtDisp2.append(shown); });
    TryStep([&] { LogFileNo.Write(logHeader); });
    TryStep([&] { LogFileNo.Write(shown); });
    TryStep([&] { c.TxtDisp2.setSelStart(c.TxtDisp2.text().size()); });

    side.RxCount += static_cast<std::int64_t>(bytes.size());
    TryStep([&] {
        side.counterLabel.setCaption("Received: " + std::to_string(side.RxCount) + " bytes");
    });

    side.LastRxWas = true;
    side.otherLastRxWas = false;
    side.otherHeaderShown = false;

    TryStep([&] {
        if (!side.comm) return;
        const std::string_view message = LineStatusMessage(side.comm->commEvent());
        if (!message.empty())
            c.TxtDisp2.append(std::string(side.texts.systemMessagePrefix) + std::string(message) +
                              std::string(kCrLf));
    });
    TryStep([&] { LogFileNo.Flush(); });
}

// Writes the port's header into `pane` and `log` when one is due.
void ZarUdovAduduzi::HeaderStep(PortSide& side, std::string& pane, std::string& log) {
    auto header = [&](std::string_view title) {
        return std::string(title) + "Line: " + std::to_string(LineNo) + std::string(kCrLf);
    };

    if (DataLogOn) {
        if (side.LastRxWas) return;
        const std::string text = header(side.texts.dataLogHeader);
        log = std::string(kCrLf) + text;
        pane = std::string(kCrLf) + std::string(kCrLf) + text;
        ++LineNo;
        return;
    }
    if (side.HeaderShown) return;
    if (c.EnableLineNo.checked()) {
        if (side.port == Port::B) ++LineNo;
        const std::string text = header(side.texts.receivedHeader);
        log = side.port == Port::B ? std::string(kCrLf) + text : text;
        pane = std::string(kCrLf) + std::string(kCrLf) + text;
    }
    side.HeaderShown = true;
}

}  // namespace tramlix
