#pragma once

#include "port_link/zar_udov_aduduzi.h"

// The window shell: minimise, exit, dragging, the unload, the popup menus and
// the help panel.
namespace tramlix {

void BtnMin_Click(ZarUdovAduduzi& w);
void BtnEXIT_Click(ZarUdovAduduzi& w);
void Form_Unload(ZarUdovAduduzi& w, int& Cancel);
void LblFormMove_MouseDown(ZarUdovAduduzi& w, int Button, int Shift, int X, int Y);
void Label3_MouseDown(ZarUdovAduduzi& w, int Button, int Shift, int X, int Y);

void lBLMENU_MouseMove(ZarUdovAduduzi& w);
void CntMenu_GotFocus(ZarUdovAduduzi& w);
void LblFunctions_Click(ZarUdovAduduzi& w);
void LblFunctions_MouseMove(ZarUdovAduduzi& w);
void CntFunctions_GotFocus(ZarUdovAduduzi& w);
void ViewKeySC_Click(ZarUdovAduduzi& w);
void BtnClose_Click(ZarUdovAduduzi& w);

void InstallWindowShellHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
