#include <string>

#include "conversions/conversions.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "port_link/port_side.h"
#include "port_link/zar_udov_aduduzi.h"

namespace tramlix {

void ZarUdovAduduzi::TxtSend_GotFocus() { c.TxtSend.setText(""); }

void ZarUdovAduduzi::TxtSend2_GotFocus() { c.TxtSend2.setText(""); }

// The shift state is not consulted: combinations act like the bare key.
void ZarUdovAduduzi::TxtSend_KeyDown(int KeyCode, int /*Shift*/) { SendBox_KeyDown(Port::A, KeyCode); }

void ZarUdovAduduzi::TxtSend2_KeyDown(int KeyCode, int /*Shift*/) {
    SendBox_KeyDown(Port::B, KeyCode);
}

void ZarUdovAduduzi::SendBox_KeyDown(Port port, int KeyCode) {
    PortSide side = Side(port);
    if (KeyCode == key::Down) side.sendBox.setText(side.LastRxChar);
    if (KeyCode == key::Escape) ClearScreen();
    if (KeyCode == key::Up) side.sendBox.setText(side.LastSent);
    if (KeyCode == key::Delete) side.sendBox.setText("");
    if (KeyCode == key::Enter) Send(port);
}

// Enter: writes the box's text to the port and echoes it between the port's two
// headers. When the write fails nothing else changes.
void ZarUdovAduduzi::Send(Port port) {
    PortSide side = Side(port);
    std::string text = side.sendBox.text();
    if (text.empty()) {
        services.dialogs.MsgBox("Can Not Send Emtpy Data", " Error", MsgBoxIcon::Critical);
        return;
    }
    try {
        auto write = [&](std::string_view bytes) {
            if (!side.comm) throw PlatformError("the port has no serial object");
            side.comm->output(bytes);
        };
        if (side.SndHex.checked()) {
            // Pairs typed with blanks between them are the same pairs.
            write(HexToChar(RemoveChar(text, " ")));
        } else {
            if (c.MnuCRCL.checked()) {
                text += "\r\n";
                side.sendBox.setText(text);
            }
            write(text);
        }
        c.TxtDisp2.append("\r\n" + std::string(side.texts.sentHeader) + "\r\n" + text + "\r\n" +
                          std::string(side.texts.receivedHeader) + "\r\n");
        side.LastSent = text;
        side.sendBox.setText("");
        c.TxtDisp2.setSelStart(c.TxtDisp2.text().size());
        side.otherHeaderShown = false;
    } catch (const PlatformError&) {
        services.dialogs.MsgBox(side.texts.sendFailureText, "Error", MsgBoxIcon::Critical);
    }
}

}  // namespace tramlix
