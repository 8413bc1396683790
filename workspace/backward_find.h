#pragma once

#include "port_link/zar_udov_aduduzi.h"

// The backward find: the search box's text, the last time before the caret.
namespace tramlix {

// The find itself: the click action of the hidden button cmdFindLast.
void cmdFindLast_Click(ZarUdovAduduzi& w);
void TxtSearch_GotFocus(ZarUdovAduduzi& w);
void TxtSearch_KeyDown(ZarUdovAduduzi& w, int KeyCode, int Shift);
void mnuFIND_Click(ZarUdovAduduzi& w);

void InstallBackwardFindHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
