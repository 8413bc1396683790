/*
 * Describes the main window's form as compile-time tables: every control with its parent,
 * position, size, caption and colours, the focus order, the three menus and their items. Rows
 * refer to their parent container or menu by name, not by position, and an empty parent marks a
 * top-level row. MainForm bundles these tables with the form's own values into one FormLayout for
 * whatever builds the window.
 */
#include "port_link/main_form.h"

#include <array>

namespace tramlix {
namespace {

using K = ControlKind;
using P = Picture;

// Fore colour of the two menu captions, lBLMENU and LblFunctions.
constexpr std::uint32_t kMenuLabel = 0x404040;
// Fore colour of the bold PORT A and PORT B headings. It has the same value as
// form_colour::kHeading in port_link_controls.h.
constexpr std::uint32_t kHeading = 0xFF8080;
// Fore colour of the two "Received: " counters, LblReceived and LblSend.
constexpr std::uint32_t kCount = 0x8080FF;
// Fore colour of the hint captions of TxtSearch, TxtSend and TxtSend2.
constexpr std::uint32_t kHint = 0x808080;
// Back colour of both panels' scan and save buttons (CmdFind, CmdSaveCOMM1, CmdFind2,
// CmdSaveCOMM2).
constexpr std::uint32_t kSecond = 0xFFC0C0;

// Key list of the help panel: runs of blanks are its only separators.
constexpr std::string_view kHelpText =
    "DEL: Clear Input Box,                                                     "
    "UP Arrow: Load Previously Sent Data To Input Box       "
    "DOWN Arrow: Load Received Data to Input Box       "
    "ESC: Clear Screen";
// Fixes the help text at 196 characters, so any edit to its words or its runs of blanks stops the
// build until this count is changed too. The text becomes the caption of Label4 in the Help panel.
static_assert(kHelpText.size() == 196);

// name, kind, parent, left, top, width, height, caption, fore, back/second, bold, visible, picture
constexpr ControlLayout kControls[] = {
    {"CNTMain", K::Container, "", 0, 0, 10545, 6450, ""},
    {"CntMenu", K::Container, "CNTMain", 0, 0, 855, 370, "Menu"},
    {"lBLMENU", K::Label, "CNTMain", 0, 0, 0, 0, "Menu", kMenuLabel},
    {"CntFunctions", K::Container, "CNTMain", 960, 0, 1095, 375, "Functions"},
    {"LblFunctions", K::Label, "CNTMain", 1080, 0, 0, 0, "Functions", kMenuLabel},
    {"Label6", K::Label, "CNTMain", 120, 480, 0, 0, "PORT A", kHeading, kDefaultColor, true},
    {"LblReceived", K::Label, "CNTMain", 960, 480, 0, 0, "Received: ", kCount},
    {"TxtSearch", K::TextBox, "CNTMain", 3360, 450, 1815, 255, "Hit 'ENTER' To Search", kHint},
    {"ChkMonitor", K::CheckButton, "CNTMain", 5280, 480, 195, 195, "Line Monitor", kDefaultColor, 0xC0C0FF},
    {"lblchkmon", K::Label, "CNTMain", 5520, 480, 0, 0, "Line Monitor", 0xFF80FF},
    {"Label7", K::Label, "CNTMain", 7200, 480, 0, 0, "PORT B", kHeading, kDefaultColor, true},
    {"LblSend", K::Label, "CNTMain", 8160, 480, 0, 0, "Received: ", kCount},
    {"TxtFrame", K::Frame, "CNTMain", 120, 720, 10335, 4935, ""},
    {"TxtDisp2", K::DisplayPane, "TxtFrame", 120, 120, 10095, 4755, ""},
    {"MyMsgBox", K::Container, "TxtFrame", 1560, 960, 4335, 2775, "MSG Box", kDefaultColor, kDefaultColor, false, false},
    {"MsgClose", K::Button, "MyMsgBox", 3960, 0, 300, 300, ".", kDefaultColor, kDefaultColor, false, true, P::Close},
    {"LBLMSGBOX", K::Label, "MyMsgBox", 120, 480, 4095, 2175, ""},
    {"Help", K::Container, "TxtFrame", 6120, 120, 4095, 1575, "Help", kDefaultColor, kDefaultColor, false, false},
    {"BtnClose", K::Button, "Help", 3720, 0, 300, 300, ".", kDefaultColor, kDefaultColor, false, true, P::Close},
    {"Label4", K::Label, "Help", 120, 480, 4095, 975, kHelpText},
    {"TxtSend", K::TextBox, "CNTMain", 120, 5699, 5055, 255, "Hit 'ENTER' To Send", kHint},
    {"TxtSend2", K::TextBox, "CNTMain", 5400, 5699, 5055, 255, "Hit 'ENTER' To Send", kHint},
    {"CNTStatus", K::Container, "CNTMain", 0, 6020, 10555, 375, ""},
    // The settings panels come after what they lie over when expanded.
    {"CntComm1", K::Container, "CNTMain", 2280, 0, 3735, 375, "Port A Settings"},
    {"LblFormMove", K::Label, "CntComm1", -2160, 0, 6135, 1815, ""},
    {"CmdComm1", K::Button, "CntComm1", 3120, 0, 375, 300, ".", kDefaultColor, kDefaultColor, false, true, P::Expand},
    {"Label1", K::Label, "CntComm1", 120, 360, 0, 0, "Comm Port:"},
    {"CmbCommPort", K::ComboBox, "CntComm1", 120, 600, 840, 300, "1"},
    {"CmdFind", K::Button, "CntComm1", 960, 600, 495, 375, ".", kDefaultColor, kSecond, false, true, P::Scan},
    {"Label2", K::Label, "CntComm1", 1680, 360, 0, 0, "BaudRate:"},
    {"CmbBaudRate", K::ComboBox, "CntComm1", 1560, 600, 1335, 300, "9600"},
    {"CmdSaveCOMM1", K::Button, "CntComm1", 3000, 600, 495, 375, ".", kDefaultColor, kSecond, false, true, P::Save},
    {"LBLdBITS", K::Label, "CntComm1", 120, 1080, 0, 0, "Data Bits:"},
    {"CmbDbits", K::ComboBox, "CntComm1", 120, 1320, 840, 300, "8"},
    {"lblParity", K::Label, "CntComm1", 1080, 1080, 0, 0, "Parity: "},
    {"CmbParity", K::ComboBox, "CntComm1", 960, 1320, 840, 315, "n"},
    {"lblStopBits", K::Label, "CntComm1", 1800, 1080, 0, 0, "Stop Bits"},
    {"CmbStopBits", K::ComboBox, "CntComm1", 1800, 1320, 840, 300, "1"},
    {"lblFlow", K::Label, "CntComm1", 2760, 1080, 0, 0, "FlowControl:"},
    {"cmbFlow", K::ComboBox, "CntComm1", 2640, 1320, 855, 300, "0"},
    {"CntComm2", K::Container, "CNTMain", 6060, 0, 3735, 375, "Port A Settings"},
    {"Label3", K::Label, "CntComm2", 0, 0, 3615, 375, ""},
    {"CmdComm2", K::Button, "CntComm2", 3240, 0, 375, 300, ".", kDefaultColor, kDefaultColor, false, true, P::Expand},
    {"Label9", K::Label, "CntComm2", 120, 360, 0, 0, "Comm Port:"},
    {"CmbCommPort2", K::ComboBox, "CntComm2", 120, 600, 840, 300, "1"},
    {"CmdFind2", K::Button, "CntComm2", 960, 600, 495, 375, ".", kDefaultColor, kSecond, false, true, P::Scan},
    {"Label8", K::Label, "CntComm2", 1680, 360, 0, 0, "BaudRate:"},
    {"CmbBaudRate2", K::ComboBox, "CntComm2", 1560, 600, 1335, 300, "9600"},
    {"CmdSaveCOMM2", K::Button, "CntComm2", 3000, 600, 495, 375, ".", kDefaultColor, kSecond, false, true, P::Save},
    {"Label10", K::Label, "CntComm2", 120, 1080, 0, 0, "Data Bits:"},
    {"CmbDbits2", K::ComboBox, "CntComm2", 120, 1320, 840, 300, "8"},
    {"Label11", K::Label, "CntComm2", 1080, 1080, 0, 0, "Parity: "},
    {"CmbParity2", K::ComboBox, "CntComm2", 960, 1320, 840, 315, "n"},
    {"Label13", K::Label, "CntComm2", 1800, 1080, 0, 0, "Stop Bits"},
    {"CmbStopbits2", K::ComboBox, "CntComm2", 1800, 1320, 840, 300, "1"},
    {"Label12", K::Label, "CntComm2", 2760, 1080, 0, 0, "FlowControl:"},
    {"CmbFLow2", K::ComboBox, "CntComm2", 2640, 1320, 855, 300, "0"},
    {"BtnMin", K::Button, "CNTMain", 9880, 0, 300, 300, ".", kDefaultColor, kDefaultColor, false, true, P::Minimise},
    {"BtnEXIT", K::Button, "CNTMain", 10200, 0, 300, 300, ".", kDefaultColor, kDefaultColor, false, true, P::Exit},
    // Never shown: its click is the backward find, started from code.
    {"cmdFindLast", K::Button, "", 0, 0, 300, 300, ".", kDefaultColor, kDefaultColor, false, false},
};

// Control names in focus order. No label appears here, and neither does cmdFindLast. Each name's
// position, counted from 0, equals the number that port_link_controls.h writes after the same
// control's caption, for example ChkMonitor at 6 and CmdComm1 at 22.
constexpr std::string_view kFocusOrder[] = {
    "CNTMain", "TxtFrame", "TxtDisp2", "BtnEXIT", "CntMenu", "CntFunctions", "ChkMonitor",
    "TxtSend2", "TxtSearch", "TxtSend", "CNTStatus", "CntComm2", "CmdComm2", "CmbFLow2",
    "CmbStopbits2", "CmbParity2", "CmbDbits2", "CmdSaveCOMM2", "CmdFind2", "CmbBaudRate2",
    "CmbCommPort2", "CntComm1", "CmdComm1", "CmbCommPort", "CmbBaudRate", "CmdFind",
    "CmdSaveCOMM1", "CmbDbits", "CmbParity", "CmbStopBits", "cmbFlow", "Help", "BtnClose",
    "BtnMin", "MyMsgBox", "MsgClose",
};

// Each menu row gives a name and a caption. Items join a menu by naming it, and MnContext holds
// only Copy and Paste.
constexpr MenuLayout kMenus[] = {
    {"mnuMenu", "Menu"},
    {"mnuFunctions", "Functions"},
    {"MnContext", "ContextMenu"},
};

// Rows are menu, item name, caption and shortcut. Only mnuFIND has a shortcut. An item's position
// in this list equals its number in port_link_controls.h, for example EnableLineNo at 3 and
// RecVHexAscB at 13.
constexpr MenuItemLayout kMenuItems[] = {
    {"mnuMenu", "LdHexView", "LoadFile (Hex View)", ""},
    {"mnuMenu", "mnuSave", "Save As File", ""},
    {"mnuMenu", "mnuFIND", "FIND", "Ctrl+F"},
    {"mnuMenu", "EnableLineNo", "Enable Line Number", ""},
    {"mnuMenu", "EnableAddComment", "Enable Add Comment", ""},
    {"mnuMenu", "MnuCRCL", "Send With Carriage Return And  Line Feed", ""},
    {"mnuMenu", "mnuDataLog", "DataLog Mode", ""},
    {"mnuMenu", "MnuDualPort", "Dual Port", ""},
    {"mnuMenu", "SndHexA", "Send HEX Format [Port A]", ""},
    {"mnuMenu", "SndHexB", "Send HEX Format [Port B]", ""},
    {"mnuMenu", "RecVHexA", "Receive Hex Format [Port A]", ""},
    {"mnuMenu", "RecVHexB", "Receive Hex Format [Port B]", ""},
    {"mnuMenu", "RecVHexAscA", "Receive Both HEX and ASCII  [Port A]", ""},
    {"mnuMenu", "RecVHexAscB", "Receive Both HEX and ASCII  [Port B]", ""},
    {"mnuMenu", "ViewKeySC", "View Key ShortCut", ""},
    {"mnuMenu", "mnuPrint", "Print", ""},
    {"mnuFunctions", "TransAscii", "Translate HEX To ASCII", ""},
    {"mnuFunctions", "TransHex", "Translate ASCII To HEX", ""},
    {"mnuFunctions", "TransDecBin", "Translate DEC to Binary", ""},
    {"mnuFunctions", "CalcBCCOneDigit", "Calculate BCC (1 Digit)  [ Hex Data Only ]", ""},
    {"mnuFunctions", "CalcBCCTwoDigit", "Calculate BCC (2 Digit)  [ Hex Data Only ]", ""},
    {"mnuFunctions", "mnuChkSum", "Calculate CHECKSUM ", ""},
    {"MnContext", "mnuTxtCopy", "Copy", ""},
    {"MnContext", "mnuPaste", "Paste", ""},
};

// Gathers the form's own values with the four tables. As a constexpr object at namespace scope, it
// is built at compile time and lives for the whole run.
constexpr FormLayout kMainForm{
    10530, 6405, 0xFCFCFE, 0x81A9E2, "MS Sans Serif", 8.25,
    kControls, kFocusOrder, kMenus, kMenuItems,
    false, "Tahoma", 8.25,
};

}  // namespace

// Every call returns a reference to the same object, so the reference never dangles.
const FormLayout& MainForm() { return kMainForm; }

}  // namespace tramlix
