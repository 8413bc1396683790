#include <string>

#include "conversions/conversions.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "port_link/port_link.h"

namespace tramlix {

void PortLink::TxtSend_GotFocus() { c.TxtSend.setText(""); }

void PortLink::TxtSend2_GotFocus() { c.TxtSend2.setText(""); }

// The shift state is not consulted: combinations act like the bare key.
void PortLink::TxtSend_KeyDown(int KeyCode, int /*Shift*/) { SendBox_KeyDown(portA_, KeyCode); }

void PortLink::TxtSend2_KeyDown(int KeyCode, int /*Shift*/) { SendBox_KeyDown(portB_, KeyCode); }

void PortLink::SendBox_KeyDown(PortState& port, int KeyCode) {
    TextBox& box = port.c.sendBox;
    if (KeyCode == key::Down) box.setText(port.LastRxChar);
    if (KeyCode == key::Escape) ClearScreen();
    if (KeyCode == key::Up) box.setText(port.LastSent);
    if (KeyCode == key::Delete) box.setText("");
    if (KeyCode == key::Enter) Send(port);
}

// Enter: writes the box's text to the port and echoes it between the port's two
// headers. When the write fails nothing else changes.
void PortLink::Send(PortState& port) {
    TextBox& box = port.c.sendBox;
    std::string text = box.text();
    if (text.empty()) {
        services.dialogs.MsgBox("Can Not Send Emtpy Data", " Error", MsgBoxIcon::Critical);
        return;
    }
    try {
        auto write = [&](std::string_view bytes) {
            if (!port.comm) throw PlatformError(ErrorKind::PortClosed, "the port has no serial object");
            port.comm->output(bytes);
        };
        if (port.c.SndHex.checked()) {
            // Pairs typed with blanks between them are the same pairs.
            write(HexToChar(RemoveChar(text, " ")));
        } else {
            if (c.MnuCRCL.checked()) {
                text += "\r\n";
                box.setText(text);
            }
            write(text);
        }
        c.TxtDisp2.append("\r\n" + std::string(port.texts.sentHeader) + "\r\n" + text + "\r\n" +
                          std::string(port.texts.receivedHeader) + "\r\n");
        port.LastSent = text;
        box.setText("");
        c.TxtDisp2.setSelStart(c.TxtDisp2.text().size());
        Other(port).HeaderShown = false;
    } catch (const PlatformError&) {
        services.dialogs.MsgBox(port.texts.sendFailureText, "Error", MsgBoxIcon::Critical);
    }
}

}  // namespace tramlix
