/*
 * Lists the workspace's controls, popup menus and menu items once, in TRAMLIX_WORKSPACE_CONTROLS,
 * and expands that one list into both the WorkspaceControls members and three constexpr layout
 * tables, so an entry added, removed or renamed in the list reaches all four together. Each
 * CONTROL entry gives a type, a name, a kind, its parent by name, four placement numbers, a
 * caption and a tab position or kNoTab, with optional settings after. MENU entries name the popups
 * by caption, and ITEM entries hang an item on a menu at an index. The result and help panels sit
 * on TxtFrame, start hidden and stack on top, while the two drag labels stack at the bottom,
 * beneath their panels' other controls.
 */
#pragma once

#include <string_view>

#include "platform/control_rows.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "port_link/port_link_controls.h"

namespace tramlix {

namespace form_colour {
// The fore colour of both popup captions, lBLMENU and LblFunctions, so a change here reaches the
// two menu labels together.
inline constexpr std::uint32_t kMenuLabel = 0x404040;
}  // namespace form_colour

// Key list of the help panel: runs of blanks are its only separators.
inline constexpr std::string_view kHelpText =
    "DEL: Clear Input Box,                                                     "
    "UP Arrow: Load Previously Sent Data To Input Box       "
    "DOWN Arrow: Load Received Data to Input Box       "
    "ESC: Clear Screen";
// Pins the help text's length in characters. Any edit to an entry, or to a run of blanks between
// entries, stops the build until this count is changed to match, so no blank run can grow or
// shrink unnoticed.
static_assert(kHelpText.size() == 196);

// The main window's controls and popup menus that the workspace handles, and
// the form's own captions among them, in the form's order after the port
// link's (see platform/control_rows.h).
// clang-format off
#define TRAMLIX_WORKSPACE_CONTROLS(CONTROL, SHAPE, MENU, ITEM)                                                     \
    CONTROL(Panel, CntMenu, Container, "CNTMain", 0, 0, 855, 370, "Menu", 4)                                        \
    CONTROL(Label, lBLMENU, Label, "CNTMain", 0, 0, 0, 0, "Menu", kNoTab, .foreColor = form_colour::kMenuLabel)     \
    CONTROL(Panel, CntFunctions, Container, "CNTMain", 960, 0, 1095, 375, "Functions", 5)                          \
    CONTROL(Label, LblFunctions, Label, "CNTMain", 1080, 0, 0, 0, "Functions", kNoTab,                              \
            .foreColor = form_colour::kMenuLabel)                                                                   \
    CONTROL(TextBox, TxtSearch, TextBox, "CNTMain", 3360, 450, 1815, 255, "Hit 'ENTER' To Search", 8,               \
            .foreColor = form_colour::kHint)                                                                        \
    /* The result and help panels lie over the display pane when shown. */                                          \
    CONTROL(Panel, MyMsgBox, Container, "TxtFrame", 1560, 960, 4335, 2775, "MSG Box", 34, .visible = false,         \
            .stacking = Stacking::Top)                                                                              \
    CONTROL(Button, MsgClose, Button, "MyMsgBox", 3960, 0, 300, 300, ".", 35, .picture = Picture::Close)           \
    CONTROL(Label, LBLMSGBOX, Label, "MyMsgBox", 120, 480, 4095, 2175, "", kNoTab)                                 \
    CONTROL(Panel, Help, Container, "TxtFrame", 6120, 120, 4095, 1575, "Help", 31, .visible = false,                \
            .stacking = Stacking::Top)                                                                              \
    CONTROL(Button, BtnClose, Button, "Help", 3720, 0, 300, 300, ".", 32, .picture = Picture::Close)               \
    SHAPE(Label4, Label, "Help", 120, 480, 4095, 975, kHelpText, kNoTab)                                           \
    /* The drag labels lie under their panel's controls. */                                                         \
    CONTROL(Label, LblFormMove, Label, "CntComm1", -2160, 0, 6135, 1815, "", kNoTab, .stacking = Stacking::Bottom)  \
    CONTROL(Label, Label3, Label, "CntComm2", 0, 0, 3615, 375, "", kNoTab, .stacking = Stacking::Bottom)           \
    CONTROL(Button, BtnMin, Button, "CNTMain", 9880, 0, 300, 300, ".", 33, .picture = Picture::Minimise)           \
    CONTROL(Button, BtnEXIT, Button, "CNTMain", 10200, 0, 300, 300, ".", 3, .picture = Picture::Exit)              \
    /* Never shown: its click is the backward find, started from code. */                                           \
    CONTROL(Button, cmdFindLast, Button, "", 0, 0, 300, 300, ".", kNoTab, .visible = false)                        \
    MENU(mnuMenu, "Menu")                                                                                            \
    MENU(mnuFunctions, "Functions")                                                                                  \
    MENU(MnContext, "ContextMenu")                                                                                   \
    ITEM(LdHexView, mnuMenu, 0, "LoadFile (Hex View)")                                                              \
    ITEM(mnuSave, mnuMenu, 1, "Save As File")                                                                       \
    ITEM(mnuFIND, mnuMenu, 2, "FIND", "Ctrl+F")                                                                     \
    ITEM(EnableAddComment, mnuMenu, 4, "Enable Add Comment")                                                        \
    ITEM(ViewKeySC, mnuMenu, 14, "View Key ShortCut")                                                               \
    ITEM(mnuPrint, mnuMenu, 15, "Print")                                                                            \
    ITEM(TransAscii, mnuFunctions, 0, "Translate HEX To ASCII")                                                     \
    ITEM(TransHex, mnuFunctions, 1, "Translate ASCII To HEX")                                                       \
    ITEM(TransDecBin, mnuFunctions, 2, "Translate DEC to Binary")                                                   \
    ITEM(CalcBCCOneDigit, mnuFunctions, 3, "Calculate BCC (1 Digit)  [ Hex Data Only ]")                            \
    ITEM(CalcBCCTwoDigit, mnuFunctions, 4, "Calculate BCC (2 Digit)  [ Hex Data Only ]")                            \
    ITEM(mnuChkSum, mnuFunctions, 5, "Calculate CHECKSUM ")                                                         \
    ITEM(mnuTxtCopy, MnContext, 0, "Copy")                                                                          \
    ITEM(mnuPaste, MnContext, 1, "Paste")
// clang-format on

// The workspace's controls, as its handlers reach them, and the window itself.
struct WorkspaceControls {
    // The members come from the list above; form is declared after them, so a brace initialiser
    // gives the listed controls first and the window last. Because form is a reference, the struct
    // can be neither default-constructed nor copy-assigned.
    TRAMLIX_MEMBERS_OF(TRAMLIX_WORKSPACE_CONTROLS)
    Form& form;
};

// The control rows come from the same list as the members above, so the two cannot drift apart
// when an entry changes.
inline constexpr ControlLayout kWorkspaceControlRows[] = TRAMLIX_CONTROL_ROWS_OF(TRAMLIX_WORKSPACE_CONTROLS);
// One row for each popup: mnuMenu, mnuFunctions and MnContext, each with its caption string.
inline constexpr MenuLayout kWorkspaceMenuRows[] = TRAMLIX_MENU_ROWS_OF(TRAMLIX_WORKSPACE_CONTROLS);
// Each item names its menu and an index in it. Under mnuMenu the indexes are 0, 1, 2, 4, 14 and
// 15, which are not consecutive; under mnuFunctions they run 0 to 5, and under MnContext 0 and 1.
inline constexpr MenuItemLayout kWorkspaceMenuItemRows[] = TRAMLIX_ITEM_ROWS_OF(TRAMLIX_WORKSPACE_CONTROLS);

}  // namespace tramlix
