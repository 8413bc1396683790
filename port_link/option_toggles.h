#pragma once

#include "port_link/zar_udov_aduduzi.h"

// The options that a click switches: nine check-mark items of the menu and the
// line monitor's check button. Each click writes its key(s) at once.
namespace tramlix {

void EnableLineNo_Click(ZarUdovAduduzi& w);
void MnuCRCL_Click(ZarUdovAduduzi& w);
void mnuDataLog_Click(ZarUdovAduduzi& w);
void SndHexA_Click(ZarUdovAduduzi& w);
void SndHexB_Click(ZarUdovAduduzi& w);
void RecVHexA_Click(ZarUdovAduduzi& w);
void RecVHexAscA_Click(ZarUdovAduduzi& w);
void RecVHexB_Click(ZarUdovAduduzi& w);
void RecVHexAscB_Click(ZarUdovAduduzi& w);
void ChkMonitor_Click(ZarUdovAduduzi& w);

void InstallOptionToggleHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
