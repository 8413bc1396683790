// The window shell: minimise, exit, dragging, the unload, the popup menus and
// the help panel.
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix {

void ZarUdovAduduzi::BtnMin_Click() { wc.form.minimise(); }

// Ends at once, without the unload's steps: the log goes closed with the program.
void ZarUdovAduduzi::BtnEXIT_Click() { services.program.End(); }

// Only ever from outside (the program's own controls never close the window),
// perhaps after a long step: what arrived meanwhile is logged before the log closes.
void ZarUdovAduduzi::Form_Unload(int& /*Cancel*/) {
    EndReceiving();
    services.program.End();
}

// Whichever button went down, the window moves as if its title bar were pressed.
void ZarUdovAduduzi::LblFormMove_MouseDown(int, int, int, int) { wc.form.startMove(); }
void ZarUdovAduduzi::Label3_MouseDown(int, int, int, int) { wc.form.startMove(); }

// Each popup returns when its menu closes; a chosen item has run its own handler.
void ZarUdovAduduzi::lBLMENU_MouseMove() { wc.mnuMenu.popup(); }
void ZarUdovAduduzi::CntMenu_GotFocus() { wc.mnuMenu.popup(); }
void ZarUdovAduduzi::LblFunctions_Click() { wc.mnuFunctions.popup(); }
void ZarUdovAduduzi::LblFunctions_MouseMove() { wc.mnuFunctions.popup(); }
void ZarUdovAduduzi::CntFunctions_GotFocus() { wc.mnuFunctions.popup(); }

void ZarUdovAduduzi::ViewKeySC_Click() { wc.Help.setVisible(true); }
void ZarUdovAduduzi::BtnClose_Click() { wc.Help.setVisible(false); }

void ZarUdovAduduzi::InstallWindowShellHandlers() {
    wc.BtnMin.Click = [this] { BtnMin_Click(); };
    wc.BtnEXIT.Click = [this] { BtnEXIT_Click(); };
    wc.form.Unload = [this](int& Cancel) { Form_Unload(Cancel); };
    wc.LblFormMove.MouseDown = [this](int button, int shift, int x, int y) {
        LblFormMove_MouseDown(button, shift, x, y);
    };
    wc.Label3.MouseDown = [this](int button, int shift, int x, int y) { Label3_MouseDown(button, shift, x, y); };
    wc.lBLMENU.MouseMove = [this] { lBLMENU_MouseMove(); };
    wc.CntMenu.GotFocus = [this] { CntMenu_GotFocus(); };
    wc.LblFunctions.Click = [this] { LblFunctions_Click(); };
    wc.LblFunctions.MouseMove = [this] { LblFunctions_MouseMove(); };
    wc.CntFunctions.GotFocus = [this] { CntFunctions_GotFocus(); };
    wc.ViewKeySC.Click = [this] { ViewKeySC_Click(); };
    wc.BtnClose.Click = [this] { BtnClose_Click(); };
}

}  // namespace tramlix
