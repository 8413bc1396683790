/*
 * Gathers, as references, the controls of ZarUdovAduduzi and the platform services its logic
 * reads, writes or handles. Controls holds one reference per control, grouped by kind: the display
 * pane, panels, labels, text boxes, combo boxes for the two ports' settings, buttons, menus, menu
 * items and the form. Services holds the serial factory, dialogs, clipboard, message loop, printer
 * and program by reference, and the program folder by value. Because the members are references,
 * every control and service must outlive both structs and the window logic that keeps them.
 */
#pragma once

#include <filesystem>

#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/display_pane.h"
#include "platform/message_loop.h"
#include "platform/printer.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/serial_object.h"

namespace tramlix {

// The controls of ZarUdovAduduzi that the logic reads, writes or handles,
// named as the form names them.
struct Controls {
    DisplayPane& TxtDisp2;

    Panel& CNTStatus;
    Panel& CntMenu;
    Panel& CntFunctions;
    Panel& CntComm1;
    Panel& CntComm2;
    Panel& MyMsgBox;
    Panel& Help;

    Label& lBLMENU;
    Label& LblFunctions;
    Label& LblFormMove;
    Label& Label3;
    // Side uses LblReceived as port A's counter label and LblSend as port B's.
    Label& LblReceived;
    Label& LblSend;
    Label& LBLMSGBOX;

    TextBox& TxtSend;
    TextBox& TxtSend2;
    TextBox& TxtSearch;
    CheckButton& ChkMonitor;

    // There are two groups of six: the names ending in 2 belong to port B, and its port and baud
    // boxes are part of SwitchPortBSet's set.
    ComboBox& CmbCommPort;
    ComboBox& CmbBaudRate;
    ComboBox& CmbDbits;
    ComboBox& CmbParity;
    ComboBox& CmbStopBits;
    ComboBox& cmbFlow;
    ComboBox& CmbCommPort2;
    ComboBox& CmbBaudRate2;
    ComboBox& CmbDbits2;
    ComboBox& CmbParity2;
    ComboBox& CmbStopbits2;
    ComboBox& CmbFLow2;

    Button& CmdComm1;
    Button& CmdFind;
    Button& CmdSaveCOMM1;
    Button& CmdComm2;
    Button& CmdFind2;
    Button& CmdSaveCOMM2;
    Button& BtnMin;
    Button& BtnEXIT;
    Button& MsgClose;
    Button& BtnClose;
    Button& cmdFindLast;

    Menu& mnuMenu;
    Menu& mnuFunctions;
    Menu& MnContext;

    MenuItem& LdHexView;
    MenuItem& mnuSave;
    MenuItem& mnuFIND;
    MenuItem& EnableLineNo;
    MenuItem& EnableAddComment;
    MenuItem& MnuCRCL;
    MenuItem& mnuDataLog;
    MenuItem& MnuDualPort;
    MenuItem& SndHexA;
    MenuItem& SndHexB;
    MenuItem& RecVHexA;
    MenuItem& RecVHexB;
    MenuItem& RecVHexAscA;
    MenuItem& RecVHexAscB;
    MenuItem& ViewKeySC;
    MenuItem& mnuPrint;
    MenuItem& TransAscii;
    MenuItem& TransHex;
    MenuItem& TransDecBin;
    MenuItem& CalcBCCOneDigit;
    MenuItem& CalcBCCTwoDigit;
    MenuItem& mnuChkSum;
    MenuItem& mnuTxtCopy;
    MenuItem& mnuPaste;

    Form& form;  // the window itself
};

// What the window's logic asks of its platform besides the controls.
struct Services {
    SerialFactory& serialFactory;
    Dialogs& dialogs;
    // It is a copy, unlike the other members, and SettingsFile and LogFile join their file names
    // onto it.
    std::filesystem::path programFolder;
    Clipboard& clipboard;
    MessageLoop& messageLoop;
    Printer& printer;
    Program& program;
};

}  // namespace tramlix
