#pragma once

#include "platform/control_rows.h"
#include "platform/controls.h"
#include "platform/display_pane.h"

namespace tramlix {

// Colours of the main window's form.
namespace form_colour {
inline constexpr std::uint32_t kHeading = 0xFF8080;
inline constexpr std::uint32_t kCount = 0x8080FF;
inline constexpr std::uint32_t kHint = 0x808080;
inline constexpr std::uint32_t kSecond = 0xFFC0C0;
inline constexpr std::uint32_t kCaption = 0xFF80FF;
inline constexpr std::uint32_t kMonitor = 0xC0C0FF;
}  // namespace form_colour

// The main window's controls that the port link handles, and the form's own
// captions among them, in the form's order (see platform/control_rows.h). The
// workspace's rows follow them in the window.
// clang-format off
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
    CONTROL(Button, CmdComm1, Button, "CntComm1", 3120, 0, 375, 300, ".", 22, .picture = Picture::Expand)          \
    SHAPE(Label1, Label, "CntComm1", 120, 360, 0, 0, "Comm Port:", kNoTab)                                         \
    CONTROL(ComboBox, CmbCommPort, ComboBox, "CntComm1", 120, 600, 840, 300, "1", 23)                              \
    CONTROL(Button, CmdFind, Button, "CntComm1", 960, 600, 495, 375, ".", 25, .backColor = form_colour::kSecond,   \
            .picture = Picture::Scan)                                                                               \
    SHAPE(Label2, Label, "CntComm1", 1680, 360, 0, 0, "BaudRate:", kNoTab)                                         \
    CONTROL(ComboBox, CmbBaudRate, ComboBox, "CntComm1", 1560, 600, 1335, 300, "9600", 24)                         \
    CONTROL(Button, CmdSaveCOMM1, Button, "CntComm1", 3000, 600, 495, 375, ".", 26, .backColor = form_colour::kSecond, \
            .picture = Picture::Save)                                                                               \
    SHAPE(LBLdBITS, Label, "CntComm1", 120, 1080, 0, 0, "Data Bits:", kNoTab)                                      \
    CONTROL(ComboBox, CmbDbits, ComboBox, "CntComm1", 120, 1320, 840, 300, "8", 27)                                \
    SHAPE(lblParity, Label, "CntComm1", 1080, 1080, 0, 0, "Parity: ", kNoTab)                                      \
    CONTROL(ComboBox, CmbParity, ComboBox, "CntComm1", 960, 1320, 840, 315, "n", 28)                               \
    SHAPE(lblStopBits, Label, "CntComm1", 1800, 1080, 0, 0, "Stop Bits", kNoTab)                                   \
    CONTROL(ComboBox, CmbStopBits, ComboBox, "CntComm1", 1800, 1320, 840, 300, "1", 29)                            \
    SHAPE(lblFlow, Label, "CntComm1", 2760, 1080, 0, 0, "FlowControl:", kNoTab)                                    \
    CONTROL(ComboBox, cmbFlow, ComboBox, "CntComm1", 2640, 1320, 855, 300, "0", 30)                                \
    CONTROL(Panel, CntComm2, Container, "CNTMain", 6060, 0, 3735, 375, "Port A Settings", 11, .stacking = Stacking::Top) \
    CONTROL(Button, CmdComm2, Button, "CntComm2", 3240, 0, 375, 300, ".", 12, .picture = Picture::Expand)          \
    SHAPE(Label9, Label, "CntComm2", 120, 360, 0, 0, "Comm Port:", kNoTab)                                         \
    CONTROL(ComboBox, CmbCommPort2, ComboBox, "CntComm2", 120, 600, 840, 300, "1", 20)                             \
    CONTROL(Button, CmdFind2, Button, "CntComm2", 960, 600, 495, 375, ".", 18, .backColor = form_colour::kSecond,  \
            .picture = Picture::Scan)                                                                               \
    SHAPE(Label8, Label, "CntComm2", 1680, 360, 0, 0, "BaudRate:", kNoTab)                                         \
    CONTROL(ComboBox, CmbBaudRate2, ComboBox, "CntComm2", 1560, 600, 1335, 300, "9600", 19)                        \
    CONTROL(Button, CmdSaveCOMM2, Button, "CntComm2", 3000, 600, 495, 375, ".", 17, .backColor = form_colour::kSecond, \
            .picture = Picture::Save)                                                                               \
    SHAPE(Label10, Label, "CntComm2", 120, 1080, 0, 0, "Data Bits:", kNoTab)                                       \
    CONTROL(ComboBox, CmbDbits2, ComboBox, "CntComm2", 120, 1320, 840, 300, "8", 16)                               \
    SHAPE(Label11, Label, "CntComm2", 1080, 1080, 0, 0, "Parity: ", kNoTab)                                        \
    CONTROL(ComboBox, CmbParity2, ComboBox, "CntComm2", 960, 1320, 840, 315, "n", 15)                              \
    SHAPE(Label13, Label, "CntComm2", 1800, 1080, 0, 0, "Stop Bits", kNoTab)                                       \
    CONTROL(ComboBox, CmbStopbits2, ComboBox, "CntComm2", 1800, 1320, 840, 300, "1", 14)                           \
    SHAPE(Label12, Label, "CntComm2", 2760, 1080, 0, 0, "FlowControl:", kNoTab)                                    \
    CONTROL(ComboBox, CmbFLow2, ComboBox, "CntComm2", 2640, 1320, 855, 300, "0", 13)                               \
    ITEM(EnableLineNo, mnuMenu, 3, "Enable Line Number")                                                            \
    ITEM(MnuCRCL, mnuMenu, 5, "Send With Carriage Return And  Line Feed")                                           \
    ITEM(mnuDataLog, mnuMenu, 6, "DataLog Mode")                                                                    \
    ITEM(MnuDualPort, mnuMenu, 7, "Dual Port")                                                                      \
    ITEM(SndHexA, mnuMenu, 8, "Send HEX Format [Port A]")                                                           \
    ITEM(SndHexB, mnuMenu, 9, "Send HEX Format [Port B]")                                                           \
    ITEM(RecVHexA, mnuMenu, 10, "Receive Hex Format [Port A]")                                                      \
    ITEM(RecVHexB, mnuMenu, 11, "Receive Hex Format [Port B]")                                                      \
    ITEM(RecVHexAscA, mnuMenu, 12, "Receive Both HEX and ASCII  [Port A]")                                          \
    ITEM(RecVHexAscB, mnuMenu, 13, "Receive Both HEX and ASCII  [Port B]")
// clang-format on

// The port link's controls, as its handlers reach them.
struct PortLinkControls {
    TRAMLIX_PORT_LINK_CONTROLS(TRAMLIX_CONTROL_MEMBER, TRAMLIX_NO_ROW, TRAMLIX_MENU_MEMBER, TRAMLIX_ITEM_MEMBER)
};

inline constexpr ControlLayout kPortLinkControlRows[] = {
    TRAMLIX_PORT_LINK_CONTROLS(TRAMLIX_CONTROL_LAYOUT, TRAMLIX_SHAPE_LAYOUT, TRAMLIX_NO_ROW, TRAMLIX_NO_ROW)};
inline constexpr MenuItemLayout kPortLinkMenuItemRows[] = {
    TRAMLIX_PORT_LINK_CONTROLS(TRAMLIX_NO_ROW, TRAMLIX_NO_ROW, TRAMLIX_NO_ROW, TRAMLIX_ITEM_LAYOUT)};

}  // namespace tramlix
