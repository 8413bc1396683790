#pragma once

#include <filesystem>
#include <string>

#include "port_link/port_link.h"
#include "workspace/common_dialog.h"
#include "workspace/m_globals.h"
#include "workspace/progress_window.h"
#include "workspace/workspace_controls.h"

namespace tramlix {

// The main window: the port link and, around it, the workspace: the window
// shell, the Functions menu, the display pane's own actions, the backward
// find, save and print, and the hex view. Every handler is a method, named as
// the design names it and defined in its concern's file; the port link's run
// state is reached through PortLink's public methods.
class ZarUdovAduduzi : public PortLink {
public:
    ZarUdovAduduzi(PortLinkControls& portLink, WorkspaceControls& workspace, Services& services,
                   ProgressControls& progress, MGlobals& globals);

    // Points every control's events, the progress window's included, at their handlers.
    void InstallHandlers();

    // Window shell, popup menus and help panel (window_shell.cpp).
    void BtnMin_Click();
    void BtnEXIT_Click();
    void Form_Unload(int& Cancel);
    void LblFormMove_MouseDown(int Button, int Shift, int X, int Y);
    void Label3_MouseDown(int Button, int Shift, int X, int Y);
    void lBLMENU_MouseMove();
    void CntMenu_GotFocus();
    void LblFunctions_Click();
    void LblFunctions_MouseMove();
    void CntFunctions_GotFocus();
    void ViewKeySC_Click();
    void BtnClose_Click();

    // Functions menu and result panel (functions_menu.cpp).
    void TransAscii_Click();
    void TransHex_Click();
    void TransDecBin_Click();
    void CalcBCCOneDigit_Click();
    void CalcBCCTwoDigit_Click();
    void mnuChkSum_Click();
    void MsgClose_Click();

    // The display pane's own actions (display_pane_actions.cpp).
    void TxtDisp2_Click();
    void TxtDisp2_MouseDown(int Button, int Shift, int X, int Y);
    void TxtDisp2_KeyDown(int KeyCode, int Shift);
    void mnuTxtCopy_Click();
    void mnuPaste_Click();
    void EnableAddComment_Click();

    // Backward find (backward_find.cpp).
    void cmdFindLast_Click();
    void TxtSearch_GotFocus();
    void TxtSearch_KeyDown(int KeyCode, int Shift);
    void mnuFIND_Click();

    // Hex view (hex_view.cpp): reads the file block by block, yielding to the
    // message loop once per block, and replaces the display text with its
    // dump. A failure is named in a message box with the path and the reason.
    void LdHexView_Click();
    void LoadFileHexView(std::filesystem::path path);

    // Save and print (save_print.cpp). "Save As File" appends the display text
    // to a chosen file; "Print" sends the title, an empty line and the display
    // text to the default printer. A failure is named in a message box.
    void mnuSave_Click();
    void mnuPrint_Click();

    WorkspaceControls& wc;
    FrmProgress frmProgress;
    MGlobals& mGlobals;
    CommonDialog dlgLoad;

private:
    void InstallWindowShellHandlers();
    void InstallFunctionsMenuHandlers();
    void InstallDisplayPaneActionHandlers();
    void InstallBackwardFindHandlers();
    void InstallHexViewHandlers();
    void InstallSavePrintHandlers();

    void ShowResultPanel();
    std::string LastSelectedBytes();
};

}  // namespace tramlix
