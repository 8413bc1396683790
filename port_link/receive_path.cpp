#include <string>

#include "conversions/conversions.h"
#include "platform/serial_object.h"
#include "port_link/port_link.h"
#include "port_link/try_step.h"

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

void PortLink::comm_OnComm() { OnComm(portA_); }

void PortLink::comm2_OnComm() { OnComm(portB_); }

// One receive event. Every step that fails is skipped; the handler never fails.
// The event's display text goes to the pane in one append and to the log in one
// write: byte for byte what showing each fragment in turn would give.
void PortLink::OnComm(PortState& port) {
    PortState& other = Other(port);

    // A failing read counts as an event without bytes: nothing old is shown or sent again.
    port.RxBytes.clear();
    TryStep([&] {
        if (port.comm) port.RxBytes = port.comm->input();
    });
    const std::string& bytes = port.RxBytes;

    TryStep([&] {
        if (c.ChkMonitor.value() == 1 && other.comm && other.comm->portOpen()) other.comm->output(bytes);
    });

    std::string paneHeader, logHeader;
    TryStep([&] { HeaderStep(port, paneHeader, logHeader); });

    std::string fragments;
    TryStep([&] {
        if (bytes.empty()) return;
        port.LastRxChar.assign(1, bytes.back());
        if (port.c.RecVHex.checked())
            fragments = Hexconvert(bytes);
        else if (port.c.RecVHexAsc.checked())
            fragments = HEXASCIIconvert(bytes);
    });
    const std::string& shown = fragments.empty() ? bytes : fragments;

    TryStep([&] { c.TxtDisp2.append(paneHeader); });
    TryStep([&] { c.TxtDisp2.append(shown); });
    TryStep([&] { state_.LogFileNo.Write(logHeader); });
    TryStep([&] { state_.LogFileNo.Write(shown); });
    TryStep([&] { c.TxtDisp2.setSelStart(c.TxtDisp2.text().size()); });

    port.RxCount += static_cast<std::int64_t>(bytes.size());
    TryStep([&] { port.c.counterLabel.setCaption("Received: " + std::to_string(port.RxCount) + " bytes"); });

    port.LastRxWas = true;
    other.LastRxWas = false;
    other.HeaderShown = false;

    TryStep([&] {
        if (!port.comm) return;
        const std::string_view message = LineStatusMessage(port.comm->commEvent());
        if (!message.empty())
            c.TxtDisp2.append(std::string(port.texts.systemMessagePrefix) + std::string(message) +
                              std::string(kCrLf));
    });
    TryStep([&] { state_.LogFileNo.Flush(); });
}

// Writes the port's header into `pane` and `log` when one is due.
void PortLink::HeaderStep(PortState& port, std::string& pane, std::string& log) {
    auto header = [&](std::string_view title) {
        return std::string(title) + "Line: " + std::to_string(state_.LineNo) + std::string(kCrLf);
    };

    if (state_.DataLogOn) {
        if (port.LastRxWas) return;
        const std::string text = header(port.texts.dataLogHeader);
        log = std::string(kCrLf) + text;
        pane = std::string(kCrLf) + std::string(kCrLf) + text;
        ++state_.LineNo;
        return;
    }
    if (port.HeaderShown) return;
    if (c.EnableLineNo.checked()) {
        if (port.port == Port::B) ++state_.LineNo;
        const std::string text = header(port.texts.receivedHeader);
        log = port.port == Port::B ? std::string(kCrLf) + text : text;
        pane = std::string(kCrLf) + std::string(kCrLf) + text;
    }
    port.HeaderShown = true;
}

// Runs the port's receive path for as long as bytes wait at its serial object
// (a flood comes in parts), and stops should a run take nothing.
void PortLink::TakeWhatWaits(PortState& port) {
    for (std::size_t waiting = port.comm ? port.comm->inBufferCount() : 0; waiting > 0;) {
        OnComm(port);
        const std::size_t left = port.comm ? port.comm->inBufferCount() : 0;
        if (left >= waiting) return;
        waiting = left;
    }
}

// Bytes that arrived while the window was busy wait at the serial objects
// without their event yet: they go through the receive path before the log
// closes, so that it holds every byte received.
void PortLink::EndReceiving() {
    TakeWhatWaits(portA_);
    TakeWhatWaits(portB_);
    state_.LogFileNo.Close();
}

}  // namespace tramlix
