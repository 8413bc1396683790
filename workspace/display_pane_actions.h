#pragma once

#include "port_link/zar_udov_aduduzi.h"

// What the display pane does of its own: a click converts the word at the
// caret into the status line, the right button opens Copy and Paste, Enter
// finds backwards (a line break in comment mode), Esc clears the screen, and
// comment mode opens it for typing.
namespace tramlix {

void TxtDisp2_Click(ZarUdovAduduzi& w);
void TxtDisp2_MouseDown(ZarUdovAduduzi& w, int Button, int Shift, int X, int Y);
void TxtDisp2_KeyDown(ZarUdovAduduzi& w, int KeyCode, int Shift);
void mnuTxtCopy_Click(ZarUdovAduduzi& w);
void mnuPaste_Click(ZarUdovAduduzi& w);
void EnableAddComment_Click(ZarUdovAduduzi& w);

void InstallDisplayPaneActionHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
