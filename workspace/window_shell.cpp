#include "workspace/window_shell.h"

namespace tramlix {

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
    c.lBLMENU.MouseMove = [&w] { lBLMENU_MouseMove(w); };
    c.CntMenu.GotFocus = [&w] { CntMenu_GotFocus(w); };
    c.LblFunctions.Click = [&w] { LblFunctions_Click(w); };
    c.LblFunctions.MouseMove = [&w] { LblFunctions_MouseMove(w); };
    c.CntFunctions.GotFocus = [&w] { CntFunctions_GotFocus(w); };
    c.ViewKeySC.Click = [&w] { ViewKeySC_Click(w); };
    c.BtnClose.Click = [&w] { BtnClose_Click(w); };
}

}  // namespace tramlix
