#pragma once

#include "port_link/zar_udov_aduduzi.h"

// The two port settings panels (expand or collapse, scan, save and reopen) and
// switching Port B on and off.
namespace tramlix {

void CmdComm1_Click(ZarUdovAduduzi& w);
void CmdComm2_Click(ZarUdovAduduzi& w);
void CmdFind_Click(ZarUdovAduduzi& w);
void CmdFind2_Click(ZarUdovAduduzi& w);
void CmdSaveCOMM1_Click(ZarUdovAduduzi& w);
void CmdSaveCOMM2_Click(ZarUdovAduduzi& w);
void MnuDualPort_Click(ZarUdovAduduzi& w);

void InstallPortPanelHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
