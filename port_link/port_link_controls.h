/*
 * Lists the main window's controls that the port link handles as one macro,
 * TRAMLIX_PORT_LINK_CONTROLS, which is expanded both into the PortLinkControls members and into
 * the compile-time layout rows. Because of this, the struct and the rows come from a single list.
 * The two settings panels and each port's three format items are written once, in macros that take
 * a picker P. P takes the first or second of each P(a, b) pair to choose Port A's or Port B's
 * name, position, number or caption. CONTROL rows put a member type ahead of the name; SHAPE rows
 * do not.
 */
#pragma once

#include "platform/control_rows.h"
#include "platform/controls.h"
#include "platform/display_pane.h"

namespace tramlix {

// Colours of the main window's form.
namespace form_colour {
// Fore colour of the bold PORT A and PORT B headings. It has the same value as kHeading in
// main_form.cpp.
inline constexpr std::uint32_t kHeading = 0xFF8080;
// Fore colour of the two "Received: " counters, LblReceived and LblSend.
inline constexpr std::uint32_t kCount = 0x8080FF;
// Fore colour of the hint captions of the two send boxes.
inline constexpr std::uint32_t kHint = 0x808080;
// Back colour of each panel's scan button (CmdFind, CmdFind2) and save button (CmdSaveCOMM1,
// CmdSaveCOMM2).
inline constexpr std::uint32_t kSecond = 0xFFC0C0;
// Fore colour of lblchkmon, the "Line Monitor" caption beside the check button.
inline constexpr std::uint32_t kCaption = 0xFF80FF;
// Back colour of ChkMonitor, the line monitor's check button.
inline constexpr std::uint32_t kMonitor = 0xC0C0FF;
}  // namespace form_colour

// The two settings panels' controls, each row pairing Port A's with Port B's
// as the form does; `P` picks one port's (TRAMLIX_PORT_A or TRAMLIX_PORT_B).
// clang-format off
#define TRAMLIX_PORT_PANEL(CONTROL, SHAPE, P)                                                                     \
    CONTROL(Button, P(CmdComm1, CmdComm2), Button, P("CntComm1", "CntComm2"), P(3120, 3240), 0, 375, 300, ".",     \
            P(22, 12), .picture = Picture::Expand)                                                                  \
    SHAPE(P(Label1, Label9), Label, P("CntComm1", "CntComm2"), 120, 360, 0, 0, "Comm Port:", kNoTab)              \
    CONTROL(ComboBox, P(CmbCommPort, CmbCommPort2), ComboBox, P("CntComm1", "CntComm2"), 120, 600, 840, 300, "1", \
            P(23, 20))                                                                                              \
    CONTROL(Button, P(CmdFind, CmdFind2), Button, P("CntComm1", "CntComm2"), 960, 600, 495, 375, ".", P(25, 18),   \
            .backColor = form_colour::kSecond, .picture = Picture::Scan)                                            \
    SHAPE(P(Label2, Label8), Label, P("CntComm1", "CntComm2"), 1680, 360, 0, 0, "BaudRate:", kNoTab)              \
    CONTROL(ComboBox, P(CmbBaudRate, CmbBaudRate2), ComboBox, P("CntComm1", "CntComm2"), 1560, 600, 1335, 300,     \
            "9600", P(24, 19))                                                                                      \
    CONTROL(Button, P(CmdSaveCOMM1, CmdSaveCOMM2), Button, P("CntComm1", "CntComm2"), 3000, 600, 495, 375, ".",    \
            P(26, 17), .backColor = form_colour::kSecond, .picture = Picture::Save)                                 \
    SHAPE(P(LBLdBITS, Label10), Label, P("CntComm1", "CntComm2"), 120, 1080, 0, 0, "Data Bits:", kNoTab)          \
    CONTROL(ComboBox, P(CmbDbits, CmbDbits2), ComboBox, P("CntComm1", "CntComm2"), 120, 1320, 840, 300, "8",       \
            P(27, 16))                                                                                              \
    SHAPE(P(lblParity, Label11), Label, P("CntComm1", "CntComm2"), 1080, 1080, 0, 0, "Parity: ", kNoTab)          \
    CONTROL(ComboBox, P(CmbParity, CmbParity2), ComboBox, P("CntComm1", "CntComm2"), 960, 1320, 840, 315, "n",     \
            P(28, 15))                                                                                              \
    SHAPE(P(lblStopBits, Label13), Label, P("CntComm1", "CntComm2"), 1800, 1080, 0, 0, "Stop Bits", kNoTab)       \
    CONTROL(ComboBox, P(CmbStopBits, CmbStopbits2), ComboBox, P("CntComm1", "CntComm2"), 1800, 1320, 840, 300,     \
            "1", P(29, 14))                                                                                         \
    SHAPE(P(lblFlow, Label12), Label, P("CntComm1", "CntComm2"), 2760, 1080, 0, 0, "FlowControl:", kNoTab)        \
    CONTROL(ComboBox, P(cmbFlow, CmbFLow2), ComboBox, P("CntComm1", "CntComm2"), 2640, 1320, 855, 300, "0",        \
            P(30, 13))

// Each port's three format items of the menu, Port A's beside Port B's.
#define TRAMLIX_PORT_MENU_ITEMS(ITEM, P)                                                                          \
    ITEM(P(SndHexA, SndHexB), mnuMenu, P(8, 9), P("Send HEX Format [Port A]", "Send HEX Format [Port B]"))         \
    ITEM(P(RecVHexA, RecVHexB), mnuMenu, P(10, 11), P("Receive Hex Format [Port A]", "Receive Hex Format [Port B]")) \
    ITEM(P(RecVHexAscA, RecVHexAscB), mnuMenu, P(12, 13),                                                          \
         P("Receive Both HEX and ASCII  [Port A]", "Receive Both HEX and ASCII  [Port B]"))

// The main window's controls that the port link handles, and the form's own
// captions among them, in the form's order (see platform/control_rows.h). The
// workspace's rows follow them in the window.
#define TRAMLIX_PORT_LINK_CONTROLS(CONTROL, SHAPE, MENU, ITEM)                                                      \
    SHAPE(CNTMain, Container, "", 0, 0, 10545, 6450, "", 0)                                                         \
    SHAPE(Label6, Label, "CNTMain", 120, 480, 0, 0, "PORT A", kNoTab, .foreColor = form_colour::kHeading, .bold = true) \
    CONTROL(Label, LblReceived, Label, "CNTMain", 960, 480, 0, 0, "Received: ", kNoTab, .foreColor = form_colour::kCount) \
    CONTROL(CheckButton, ChkMonitor, CheckButton, "CNTMain", 5280, 480, 195, 195, "Line Monitor", 6,                \
            .backColor = form_colour::kMonitor)                                                                     \
    SHAPE(lblchkmon, Label, "CNTMain", 5520, 480, 0, 0, "Line Monitor", kNoTab, .foreColor = form_colour::kCaption) \
    SHAPE(Label7, Label, "CNTMain", 7200, 480, 0, 0, "PORT B", kNoTab, .foreColor = form_colour::kHeading, .bold = true) \
    CONTROL(Label, LblSend, Label, "CNTMain", 8160, 480, 0, 0, "Received: ", kNoTab, .foreColor = form_colour::kCount) \
    SHAPE(TxtFrame, Frame, "CNTMain", 120, 720, 10335, 4935, "", 1)                                                 \
    CONTROL(DisplayPane, TxtDisp2, DisplayPane, "TxtFrame", 120, 120, 10095, 4755, "", 2)                           \
    CONTROL(TextBox, TxtSend, TextBox, "CNTMain", 120, 5699, 5055, 255, "Hit 'ENTER' To Send", 9,                   \
            .foreColor = form_colour::kHint)                                                                        \
    CONTROL(TextBox, TxtSend2, TextBox, "CNTMain", 5400, 5699, 5055, 255, "Hit 'ENTER' To Send", 7,                 \
            .foreColor = form_colour::kHint)                                                                        \
    CONTROL(Panel, CNTStatus, Container, "CNTMain", 0, 6020, 10555, 375, "", 10)                                    \
    /* The settings panels lie over what is below them when expanded. */                                            \
    CONTROL(Panel, CntComm1, Container, "CNTMain", 2280, 0, 3735, 375, "Port A Settings", 21, .stacking = Stacking::Top) \
    TRAMLIX_PORT_PANEL(CONTROL, SHAPE, TRAMLIX_PORT_A)                                                              \
    CONTROL(Panel, CntComm2, Container, "CNTMain", 6060, 0, 3735, 375, "Port A Settings", 11, .stacking = Stacking::Top) \
    TRAMLIX_PORT_PANEL(CONTROL, SHAPE, TRAMLIX_PORT_B)                                                              \
    ITEM(EnableLineNo, mnuMenu, 3, "Enable Line Number")                                                            \
    ITEM(MnuCRCL, mnuMenu, 5, "Send With Carriage Return And  Line Feed")                                           \
    ITEM(mnuDataLog, mnuMenu, 6, "DataLog Mode")                                                                    \
    ITEM(MnuDualPort, mnuMenu, 7, "Dual Port")                                                                      \
    TRAMLIX_PORT_MENU_ITEMS(ITEM, TRAMLIX_PORT_A)                                                                   \
    TRAMLIX_PORT_MENU_ITEMS(ITEM, TRAMLIX_PORT_B)
// clang-format on

// The port link's controls, as its handlers reach them.
struct PortLinkControls {
    // Handlers reach these members by the row names, for example c.ChkMonitor and c.EnableLineNo.
    // port_link.cpp picks one port's members with the same TRAMLIX_PORT_A and TRAMLIX_PORT_B
    // pickers, as in c.P(CntComm1, CntComm2).
    TRAMLIX_MEMBERS_OF(TRAMLIX_PORT_LINK_CONTROLS)
};

// The same rows expanded as layout. The number after each control's caption equals its position in
// main_form.cpp's kFocusOrder, for example CmdComm1 22 and CmdComm2 12, and labels carry kNoTab.
// Being inline constexpr, the array has a single definition in every file that includes this
// header.
inline constexpr ControlLayout kPortLinkControlRows[] = TRAMLIX_CONTROL_ROWS_OF(TRAMLIX_PORT_LINK_CONTROLS);
// Only ITEM rows become menu item rows here. Each ITEM's number equals its position in
// main_form.cpp's kMenuItems, for example MnuDualPort 7 and RecVHexAscB 13.
inline constexpr MenuItemLayout kPortLinkMenuItemRows[] = TRAMLIX_ITEM_ROWS_OF(TRAMLIX_PORT_LINK_CONTROLS);

}  // namespace tramlix
