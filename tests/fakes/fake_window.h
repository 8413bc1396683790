#pragma once

#include <filesystem>

#include "port_link/window_controls.h"
#include "tests/fakes/fake_clipboard.h"
#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_dialogs.h"
#include "tests/fakes/fake_display_pane.h"
#include "tests/fakes/fake_progress_window.h"
#include "tests/fakes/fake_serial.h"
#include "tests/fakes/fake_services.h"
#include "workspace/workspace.h"
#include "tests/fakes/fake_shell.h"

namespace tramlix::test {

// Every control of the main window and of the progress window as a fake, with
// the services, ready to hand to the logic.
struct FakeWindow : FakeProgressWindow {
    explicit FakeWindow(std::filesystem::path programFolder);

    FakeDisplayPane TxtDisp2;
    FakePanel CNTStatus, CntMenu, CntFunctions, CntComm1, CntComm2, MyMsgBox, Help;
    FakeLabel lBLMENU, LblFunctions, LblFormMove, Label3, LblReceived, LblSend, LBLMSGBOX;
    FakeTextBox TxtSend, TxtSend2, TxtSearch;
    FakeCheckButton ChkMonitor;
    FakeComboBox CmbCommPort, CmbBaudRate, CmbDbits, CmbParity, CmbStopBits, cmbFlow;
    FakeComboBox CmbCommPort2, CmbBaudRate2, CmbDbits2, CmbParity2, CmbStopbits2, CmbFLow2;
    FakeButton CmdComm1, CmdFind, CmdSaveCOMM1, CmdComm2, CmdFind2, CmdSaveCOMM2;
    FakeButton BtnMin, BtnEXIT, MsgClose, BtnClose, cmdFindLast;
    FakeMenu mnuMenu, mnuFunctions, MnContext;
    FakeMenuItem LdHexView, mnuSave, mnuFIND, EnableLineNo, EnableAddComment, MnuCRCL, mnuDataLog;
    FakeMenuItem MnuDualPort, SndHexA, SndHexB, RecVHexA, RecVHexB, RecVHexAscA, RecVHexAscB;
    FakeMenuItem ViewKeySC, mnuPrint, TransAscii, TransHex, TransDecBin, CalcBCCOneDigit;
    FakeMenuItem CalcBCCTwoDigit, mnuChkSum, mnuTxtCopy, mnuPaste;
    FakeForm form;
    FakeProgram program;

    FakeSerialFactory serialFactory;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeMessageLoop messageLoop;
    FakePrinter printer;
    Controls controls;
    Services services;
};

}  // namespace tramlix::test
