#include "workspace/window_shell.h"

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/serial_object.h"

namespace tramlix {

void BtnMin_Click(ZarUdovAduduzi& w) { w.c.form.minimise(); }

// Ends at once, without the unload's steps: the log goes closed with the program.
void BtnEXIT_Click(ZarUdovAduduzi& w) { w.services.program.End(); }

namespace {

// Runs the port's receive path for as long as bytes wait at its serial object
// (a flood comes in parts), and stops should a run take nothing.
void TakeWhatWaits(const std::unique_ptr<SerialObject>& comm, const std::function<void()>& onComm) {
    for (std::size_t waiting = comm ? comm->inBufferCount() : 0; waiting > 0;) {
        onComm();
        const std::size_t left = comm->inBufferCount();
        if (left >= waiting) return;
        waiting = left;
    }
}

}  // namespace

// Only ever from outside (the program's own controls never close the window),
// perhaps after a long step: bytes that arrived meanwhile wait at the serial
// objects without their event yet, and go through the receive path first, so
// that the log holds every byte received.
void Form_Unload(ZarUdovAduduzi& w, int& /*Cancel*/) {
    TakeWhatWaits(w.comm, [&w] { w.comm_OnComm(); });
    TakeWhatWaits(w.comm2, [&w] { w.comm2_OnComm(); });
    w.LogFileNo.Close();
    w.services.program.End();
}

// Whichever button went down, the window moves as if its title bar were pressed.
void LblFormMove_MouseDown(ZarUdovAduduzi& w, int, int, int, int) { w.c.form.startMove(); }
void Label3_MouseDown(ZarUdovAduduzi& w, int, int, int, int) { w.c.form.startMove(); }

// Each popup returns when its menu closes; a chosen item has run its own handler.
void lBLMENU_MouseMove(ZarUdovAduduzi& w) { w.c.mnuMenu.popup(); }
void CntMenu_GotFocus(ZarUdovAduduzi& w) { w.c.mnuMenu.popup(); }
void LblFunctions_Click(ZarUdovAduduzi& w) { w.c.mnuFunctions.popup(); }
void LblFunctions_MouseMove(ZarUdovAduduzi& w) { w.c.mnuFunctions.popup(); }
void CntFunctions_GotFocus(ZarUdovAduduzi& w) { w.c.mnuFunctions.popup(); }

void ViewKeySC_Click(ZarUdovAduduzi& w) { w.c.Help.setVisible(true); }
void BtnClose_Click(ZarUdovAduduzi& w) { w.c.Help.setVisible(false); }

void InstallWindowShellHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    c.BtnMin.Click = [&w] { BtnMin_Click(w); };
    c.BtnEXIT.Click = [&w] { BtnEXIT_Click(w); };
    c.form.Unload = [&w](int& Cancel) { Form_Unload(w, Cancel); };
    c.LblFormMove.MouseDown = [&w](int button, int shift, int x, int y) {
        LblFormMove_MouseDown(w, button, shift, x, y);
    };
    c.Label3.MouseDown = [&w](int button, int shift, int x, int y) {
        Label3_MouseDown(w, button, shift, x, y);
    };
    c.lBLMENU.MouseMove = [&w] { lBLMENU_MouseMove(w); };
    c.CntMenu.GotFocus = [&w] { CntMenu_GotFocus(w); };
    c.LblFunctions.Click = [&w] { LblFunctions_Click(w); };
    c.LblFunctions.MouseMove = [&w] { LblFunctions_MouseMove(w); };
    c.CntFunctions.GotFocus = [&w] { CntFunctions_GotFocus(w); };
    c.ViewKeySC.Click = [&w] { ViewKeySC_Click(w); };
    c.BtnClose.Click = [&w] { BtnClose_Click(w); };
}

}  // namespace tramlix
