#include "tests/fakes/fake_window.h"

namespace tramlix::test {

FakeWindow::FakeWindow(std::filesystem::path programFolder)
    : controls{TxtDisp2,     CNTStatus,    CntMenu,       CntFunctions, CntComm1,
               CntComm2,     MyMsgBox,     Help,          lBLMENU,      LblFunctions,
               LblFormMove,  Label3,       LblReceived,   LblSend,      LBLMSGBOX,
               TxtSend,      TxtSend2,     TxtSearch,     ChkMonitor,   CmbCommPort,
               CmbBaudRate,  CmbDbits,     CmbParity,     CmbStopBits,  cmbFlow,
               CmbCommPort2, CmbBaudRate2, CmbDbits2,     CmbParity2,   CmbStopbits2,
               CmbFLow2,     CmdComm1,     CmdFind,       CmdSaveCOMM1, CmdComm2,
               CmdFind2,     CmdSaveCOMM2, BtnMin,        BtnEXIT,      MsgClose,
               BtnClose,     cmdFindLast,  mnuMenu,      mnuFunctions,  MnContext,    LdHexView,
               mnuSave,      mnuFIND,      EnableLineNo,  EnableAddComment, MnuCRCL,
               mnuDataLog,   MnuDualPort,  SndHexA,       SndHexB,      RecVHexA,
               RecVHexB,     RecVHexAscA,  RecVHexAscB,   ViewKeySC,    mnuPrint,
               TransAscii,   TransHex,     TransDecBin,   CalcBCCOneDigit, CalcBCCTwoDigit,
               mnuChkSum,    mnuTxtCopy,   mnuPaste,     form},
      services{serialFactory, dialogs, std::move(programFolder), clipboard, messageLoop, printer, program} {}

}  // namespace tramlix::test
