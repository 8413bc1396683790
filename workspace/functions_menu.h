#pragma once

#include "port_link/zar_udov_aduduzi.h"

// The Functions menu: translations and check codes of selected hex text, and a
// decimal number in base 2. Every result goes to the label of the result panel
// MyMsgBox, whose text stays until a tool writes a new one.
namespace tramlix {

void TransAscii_Click(ZarUdovAduduzi& w);
void TransHex_Click(ZarUdovAduduzi& w);
void TransDecBin_Click(ZarUdovAduduzi& w);
void CalcBCCOneDigit_Click(ZarUdovAduduzi& w);
void CalcBCCTwoDigit_Click(ZarUdovAduduzi& w);
void mnuChkSum_Click(ZarUdovAduduzi& w);
void MsgClose_Click(ZarUdovAduduzi& w);

void InstallFunctionsMenuHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
