#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "port_link/zar_udov_aduduzi.h"

namespace tramlix {

// The program's own texts that differ between Port A and Port B.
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
};

inline constexpr PortTexts kPortATexts{
    "[PORT A ]   ", "[PORT A Received]   ", "[PORT A Sent]   ", "  [  System MSG Port A  ]  ",
    "No Comm Settings Found [PORT A].", "PORT A: Error",
    "[ PORT A] !!COMM Port Is Busy or Not Available!!", "Could Not Open Port",
    "par5", "par4", "par3", "par2", "par1", "par0", "InBuff", "OutBuff",
};

inline constexpr PortTexts kPortBTexts{
    "[PORT B ]   ", "[PORT B Received]   ", "[PORT B Sent]   ", "  [  System MSG Port B  ]  ",
    "No Comm Settings Found [PORT B].", "PORT B: Error",
    "[ PORT B] !!COMM Port Is Busy or Not Available!!", "Could Not Open COMM Port",
    "par25", "par24", "par23", "par22", "par21", "par20", "InBuff2", "OutBuff2",
};

// One port's share of the run state and controls, so that each handler is
// written once for both ports.
struct ZarUdovAduduzi::PortSide {
    Port port;
    const PortTexts& texts;
    std::unique_ptr<SerialObject>& comm;
    std::unique_ptr<SerialObject>& otherComm;
    std::string& RxBytes;
    std::string& LastRxChar;
    std::int64_t& RxCount;
    Label& counterLabel;
    MenuItem& RecVHex;
    MenuItem& RecVHexAsc;
    MenuItem& SndHex;
    bool& HeaderShown;
    bool& otherHeaderShown;
    bool& LastRxWas;
    bool& otherLastRxWas;
    TextBox& sendBox;
    std::string& LastSent;
};

}  // namespace tramlix
