#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/control_rows.h"
#include "platform/controls.h"
#include "platform/serial_object.h"

namespace tramlix {

enum class Port { A, B };

// The program's own texts and settings keys that differ between Port A and Port B.
struct PortTexts {
    std::string_view dataLogHeader;
    std::string_view receivedHeader;
    std::string_view sentHeader;
    std::string_view systemMessagePrefix;
    std::string_view noSettingsText;
    std::string_view noSettingsTitle;
    std::string_view busyText;
    std::string_view sendFailureText;
    // Settings keys: port number, baud rate, parity, data bits, stop bits, flow control.
    std::string_view par5, par4, par3, par2, par1, par0;
    std::string_view InBuff, OutBuff;
    // Option keys: hex send, hex receive, hex and characters received.
    std::string_view SendHex, RecVHex, RecVHexAsc;
};

// Port A's texts and keys beside Port B's; `P` picks one port's.
// clang-format off
#define TRAMLIX_PORT_TEXTS(P)                                                                       \
    PortTexts {                                                                                     \
        .dataLogHeader = P("[PORT A ]   ", "[PORT B ]   "),                                         \
        .receivedHeader = P("[PORT A Received]   ", "[PORT B Received]   "),                        \
        .sentHeader = P("[PORT A Sent]   ", "[PORT B Sent]   "),                                    \
        .systemMessagePrefix = P("  [  System MSG Port A  ]  ", "  [  System MSG Port B  ]  "),     \
        .noSettingsText = P("No Comm Settings Found [PORT A].", "No Comm Settings Found [PORT B]."), \
        .noSettingsTitle = P("PORT A: Error", "PORT B: Error"),                                     \
        .busyText = P("[ PORT A] !!COMM Port Is Busy or Not Available!!",                          \
                      "[ PORT B] !!COMM Port Is Busy or Not Available!!"),                          \
        .sendFailureText = P("Could Not Open Port", "Could Not Open COMM Port"),                    \
        .par5 = P("par5", "par25"), .par4 = P("par4", "par24"), .par3 = P("par3", "par23"),          \
        .par2 = P("par2", "par22"), .par1 = P("par1", "par21"), .par0 = P("par0", "par20"),          \
        .InBuff = P("InBuff", "InBuff2"), .OutBuff = P("OutBuff", "OutBuff2"),                      \
        .SendHex = P("SendHexA", "SendHexB"), .RecVHex = P("RecVHexA", "RecVHexB"),                 \
        .RecVHexAsc = P("RecVHexAscA", "RecVHexAscB"),                                              \
    }
// clang-format on

inline constexpr PortTexts kPortATexts = TRAMLIX_PORT_TEXTS(TRAMLIX_PORT_A);
inline constexpr PortTexts kPortBTexts = TRAMLIX_PORT_TEXTS(TRAMLIX_PORT_B);

// One port's controls, as the routines written once for both ports reach them.
struct PortControls {
    Panel& panel;  // the settings panel
    ComboBox& CmbCommPort;
    ComboBox& CmbBaudRate;
    ComboBox& CmbDbits;
    ComboBox& CmbParity;
    ComboBox& CmbStopBits;
    ComboBox& cmbFlow;
    TextBox& sendBox;
    Label& counterLabel;  // "Received: ", the count, " bytes"
    MenuItem& SndHex;
    MenuItem& RecVHex;
    MenuItem& RecVHexAsc;
};

// One port's share of the run state, with its serial object (comm or comm2),
// its controls, texts and keys.
struct PortState {
    PortState(Port port, const PortTexts& texts, PortControls controls)
        : port(port), texts(texts), c(controls) {}
    PortState(const PortState&) = delete;
    PortState& operator=(const PortState&) = delete;

    const Port port;
    const PortTexts& texts;
    const PortControls c;

    std::unique_ptr<SerialObject> comm;
    std::int64_t RxCount = 0;      // bytes received since start-up, opening or ClearScreen
    std::string RxBytes;           // the bytes of the last receive event
    std::string LastRxChar;        // the last byte received
    std::string LastSent;          // the last text sent
    bool HeaderShown = false;      // normal mode: the receive header has been shown
    bool LastRxWas = false;        // DataLog mode: this port showed data last
};

}  // namespace tramlix
