#pragma once

#include "port_link/zar_udov_aduduzi.h"

// The window shell: the popup menus and the help panel.
namespace tramlix {

void lBLMENU_MouseMove(ZarUdovAduduzi& w);
void CntMenu_GotFocus(ZarUdovAduduzi& w);
void LblFunctions_Click(ZarUdovAduduzi& w);
void LblFunctions_MouseMove(ZarUdovAduduzi& w);
void CntFunctions_GotFocus(ZarUdovAduduzi& w);
void ViewKeySC_Click(ZarUdovAduduzi& w);
void BtnClose_Click(ZarUdovAduduzi& w);

void InstallWindowShellHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
