/*
 * Tests start-up through Form_Load. It reads the settings file, written by Settings or WriteFile,
 * once; fills the combo boxes; sets the option items and ChkMonitor; opens ports A and B; and
 * lists present ports when one fails to open. It also creates a new empty log and resets run
 * state. ClearScreen and a later START2 call are tested too. Tests that need one start per case
 * build a fresh TempFolder, FakeWindow, MGlobals and ZarUdovAduduzi, so no state carries between
 * cases.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartupTest : public WindowTest {
protected:
    // The twelve combo boxes that start-up empties before filling them.
    std::vector<FakeComboBox*> PortBoxes() {
        return {&w.CmbDbits,    &w.CmbDbits2,     &w.CmbStopBits, &w.CmbStopbits2,
                &w.CmbParity,   &w.CmbParity2,    &w.cmbFlow,     &w.CmbFLow2,
                &w.CmbCommPort, &w.CmbBaudRate,   &w.CmbCommPort2, &w.CmbBaudRate2};
    }
    // The ten option items that settings flags check.
    std::vector<FakeMenuItem*> OptionItems() {
        return {&w.SndHexA,     &w.SndHexB,     &w.RecVHexA,    &w.RecVHexB, &w.EnableLineNo,
                &w.RecVHexAscA, &w.RecVHexAscB, &w.MnuDualPort, &w.MnuCRCL,  &w.mnuDataLog};
    }
};

// Without a settings file, every box is emptied, the options are unchecked and ChkMonitor defaults
// to 2. One message is shown for port A, and the present ports 1 and 3 are listed for A only. The
// old Log.Txt is replaced by an empty open log, and port A stays closed.
TEST_F(StartupTest, FirstStartWithoutSettingsFile) {
    for (auto* box : PortBoxes()) box->setText("design text");
    w.serialFactory.ports.present = {1, 3};
    WriteFile(folder / "Log.Txt", "old log");

    logic.Form_Load();

    for (auto* box : PortBoxes()) EXPECT_EQ(box->text(), "") << "every box is emptied";
    for (auto* item : OptionItems()) EXPECT_FALSE(item->checked());
    EXPECT_EQ(w.ChkMonitor.value(), 2);
    EXPECT_FALSE(logic.state().DataLogOn);
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"No Comm Settings Found [PORT A].", "PORT A: Error",
                                         MsgBoxIcon::Critical}));
    EXPECT_THAT(w.CmbCommPort.items, ElementsAre("1", "3"));
    EXPECT_EQ(w.CmbCommPort.text(), "");
    EXPECT_TRUE(w.CmbCommPort2.items.empty()) << "Port B is not scanned in single-port mode";
    EXPECT_EQ(w.CNTStatus.caption(), " Tramlix         v3.0.0");
    EXPECT_TRUE(logic.state().LogFileNo.IsOpen());
    EXPECT_EQ(Log(), "");
    EXPECT_FALSE(logic.portA().comm->portOpen());
}

// The fixed lists: 18 baud rates, data bits 7 and 8 for B, parity e/o/n, flow 3 to 0; the stop-bit
// list stays empty.
TEST_F(StartupTest, FillsTheSettingsLists) {
    logic.Form_Load();
    EXPECT_THAT(w.CmbBaudRate.items,
                ElementsAre("75", "110", "134", "150", "300", "600", "1200", "1800", "2400", "4800",
                            "7200", "9600", "14400", "19200", "38400", "57600", "115200", "128000"));
    EXPECT_EQ(w.CmbBaudRate2.items, w.CmbBaudRate.items);
    EXPECT_THAT(w.CmbDbits2.items, ElementsAre("7", "8"));
    EXPECT_THAT(w.CmbParity.items, ElementsAre("e", "o", "n"));
    EXPECT_THAT(w.CmbFLow2.items, ElementsAre("3", "2", "1", "0"));
    EXPECT_THAT(w.CmbStopBits.items, IsEmpty());
}

// par0 to par5 set port A (handshaking, stop bits, data bits, parity, baud, port) and par20 to
// par25 set port B. These build settings texts such as "19200,e,7,2". rThreshold and inputMode
// come out as 1 here.
TEST_F(StartupTest, EveryKeyTakesEffectAndBothPortsOpen) {
    w.serialFactory.ports.present = {4, 7};
    Settings(
        "par5=4\r\npar4=19200\r\npar3=e\r\npar2=7\r\npar1=2\r\npar0=2\r\nInBuff=2048\r\n"
        "OutBuff=1024\r\npar25=7\r\npar24=115200\r\npar23=o\r\npar22=5\r\npar21=1.5\r\n"
        "par20=1\r\nInBuff2=512\r\nOutBuff2=256\r\nSendHexA=1\r\nSendHexB=1\r\nRecVHexA=1\r\n"
        "RecVHexB=1\r\nLineMonitor=1\r\nEnableLineNo=1\r\nRecVHexAscA=1\r\nRecVHexAscB=1\r\n"
        "DualPort=1\r\nEnableCRCL=1\r\nDataLogMode=1\r\n");

    logic.Form_Load();

    EXPECT_EQ(w.CmbCommPort.text(), "4");
    EXPECT_EQ(w.CmbBaudRate2.text(), "115200");
    EXPECT_EQ(w.CmbStopbits2.text(), "1.5");
    EXPECT_EQ(w.cmbFlow.text(), "2");
    for (auto* item : OptionItems()) EXPECT_TRUE(item->checked());
    EXPECT_EQ(w.ChkMonitor.value(), 1);
    EXPECT_TRUE(logic.state().DataLogOn);
    EXPECT_THAT(w.dialogs.messages, IsEmpty());

    auto& a = static_cast<FakeSerialObject&>(*logic.portA().comm);
    EXPECT_EQ(a.settings, "19200,e,7,2");
    EXPECT_EQ(a.handshaking, 2);
    EXPECT_EQ(a.port, 4);
    EXPECT_EQ(a.rThreshold, 1);
    EXPECT_EQ(a.inBufferSize, 2048);
    EXPECT_EQ(a.outBufferSize, 1024);
    EXPECT_EQ(a.inputMode, 1);
    EXPECT_TRUE(a.portOpen());
    auto& b = static_cast<FakeSerialObject&>(*logic.portB().comm);
    EXPECT_EQ(b.settings, "115200,o,5,1.5");  // 1.5 stop bits only on 5-bit frames
    EXPECT_EQ(b.port, 7);
    EXPECT_EQ(b.handshaking, 1);
    EXPECT_TRUE(b.portOpen());
    EXPECT_TRUE(w.TxtSend2.enabled());
}

// Nonzero integers, signs included, check a flag; "0", empty and non-numeric texts leave it
// unchecked. DataLogMode sets both the state and its menu item.
TEST_F(StartupTest, FlagTexts) {
    const struct {
        const char* text;
        bool checked;
    } cases[] = {{"1", true},    {"5", true},   {"-1", true},  {"+1", true}, {"0", false},
                 {"abc", false}, {"", false},   {"yes", false}, {"nan", false}};
    for (const auto& c : cases) {
        TempFolder other;
        FakeWindow window(other.path());
        WriteFile(other / "MivraComm.ini",
                  std::string("[MivraComm]\r\nSendHexA=") + c.text + "\r\nDataLogMode=" + c.text +
                      "\r\n");
        MGlobals startGlobals;
        ZarUdovAduduzi start(window.portLink, window.workspace, window.services, window.progress, startGlobals);
        start.Form_Load();
        EXPECT_EQ(window.SndHexA.checked(), c.checked) << c.text;
        EXPECT_EQ(start.state().DataLogOn, c.checked) << c.text;
        EXPECT_EQ(window.mnuDataLog.checked(), c.checked) << c.text;
    }
}

// LineMonitor keeps any integer as read, 7 included; a non-numeric value or a missing key gives 2.
TEST_F(StartupTest, LineMonitorValue) {
    const struct {
        const char* line;
        int value;
    } cases[] = {{"LineMonitor=0\r\n", 0}, {"LineMonitor=1\r\n", 1}, {"LineMonitor=2\r\n", 2},
                 {"LineMonitor=7\r\n", 7}, {"LineMonitor=abc\r\n", 2}, {"", 2}};
    for (const auto& c : cases) {
        TempFolder other;
        FakeWindow window(other.path());
        WriteFile(other / "MivraComm.ini", std::string("[MivraComm]\r\n") + c.line);
        MGlobals startGlobals;
        ZarUdovAduduzi start(window.portLink, window.workspace, window.services, window.progress, startGlobals);
        start.Form_Load();
        EXPECT_EQ(window.ChkMonitor.value(), c.value) << c.line;
    }
}

// Without DualPort, port B's port, baud, save and send controls, its option items and ChkMonitor
// are disabled. B's other combo boxes and CmdComm2 stay enabled, ChkMonitor keeps its value, and
// port B gets no object.
TEST_F(StartupTest, SinglePortModeDisablesPortBControls) {
    Settings("LineMonitor=1\r\n");
    logic.Form_Load();

    for (const Control* off : std::initializer_list<const Control*>{
             &w.ChkMonitor, &w.CmbCommPort2, &w.CmdFind2, &w.CmbBaudRate2, &w.CmdSaveCOMM2,
             &w.TxtSend2})
        EXPECT_FALSE(off->enabled());
    for (const MenuItem* off : {&w.SndHexB, &w.RecVHexB, &w.RecVHexAscB})
        EXPECT_FALSE(off->enabled());
    for (const Control* on : std::initializer_list<const Control*>{
             &w.CmbDbits2, &w.CmbParity2, &w.CmbStopbits2, &w.CmbFLow2, &w.CmdComm2, &w.TxtSend})
        EXPECT_TRUE(on->enabled());
    EXPECT_EQ(w.ChkMonitor.value(), 1) << "keeps its value while disabled";
    EXPECT_FALSE(logic.portB().comm) << "Port B has no object";
}

// Port 2 vanishes after the settings are written, so B fails. The message adds the open failure's
// reason, and A stays open. B's scan lists 3 but not 1, which A holds.
TEST_F(StartupTest, PortBFailingIsScannedWithoutClosingPortA) {
    w.serialFactory.ports.present = {1, 3};
    Settings(std::string(kBothPorts));
    w.serialFactory.ports.present.erase(2);

    logic.Form_Load();

    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"[ PORT B] !!COMM Port Is Busy or Not Available!!\n"
                                         "COM2: no such port",
                                         "COMM Error", MsgBoxIcon::Critical}));
    EXPECT_TRUE(logic.portA().comm->portOpen()) << "the scan leaves Port A open";
    EXPECT_THAT(w.CmbCommPort2.items, ElementsAre("3")) << "Port A's port is held, so not listed";
}

// Data arriving during START2's message shows in the pane and on the label, but run state is reset
// afterwards: count 0, HeaderShown cleared. The log is created later, so it stays empty.
TEST_F(StartupTest, ResetsRunStateAfterDataArrivedDuringAMessage) {
    w.serialFactory.ports.present = {1};
    Settings(std::string(kBothPorts));
    w.dialogs.whileShown = [&] { A().Receive("xy"); };

    logic.Form_Load();

    EXPECT_EQ(Pane(), "xy") << "Port A's data shows while START2's message is up";
    EXPECT_EQ(Log(), "") << "the log is created afterwards";
    EXPECT_EQ(logic.portA().RxCount, 0);
    EXPECT_EQ(w.LblReceived.caption(), "Received: 2 bytes");
    EXPECT_FALSE(logic.portA().HeaderShown);
}

// Start-up reads the settings file once: a large or broken file costs one pass,
// not one per key. What changes in the file meanwhile waits for the next reading.
TEST_F(StartupTest, ReadsTheSettingsFileOnce) {
    w.serialFactory.ports.present = {2};
    Settings(std::string(kBothPorts));
    w.dialogs.whileShown = [&] { Settings("par25=9\r\n"); };  // during Port A's message

    logic.Form_Load();

    ASSERT_EQ(w.dialogs.messages.size(), 1u) << "only Port A fails";
    ASSERT_TRUE(logic.portB().comm && logic.portB().comm->portOpen()) << "Port B opened as the file first read";
    EXPECT_EQ(B().port, 2);
    w.dialogs.whileShown = nullptr;
    logic.START2();
    EXPECT_FALSE(logic.portB().comm->portOpen()) << "a later opening reads the file anew";
}

// A value is cut to its first 254 characters: 300 nines read as 254.
TEST_F(StartupTest, LongValueReadsAsItsFirst254Characters) {
    Settings("par4=" + std::string(300, '9') + "\r\n");
    logic.Form_Load();
    EXPECT_EQ(w.CmbBaudRate.text(), std::string(254, '9'));
}

TEST_F(StartupTest, ClearScreenResetsWhatItNames) {
    StartBothOpen("DataLogMode=1\r\n");
    A().Receive("a");
    B().Receive("z");
    A().Receive("b");
    PortA().LastSent = "sent";
    State().HexViewLoaded = true;
    w.TxtSend.setText("typed");
    w.TxtSend2.setText("typed");
    w.TxtDisp2.setFontName("Courier New");

    logic.ClearScreen();

    EXPECT_EQ(Pane(), "");
    EXPECT_EQ(w.TxtSend.text(), "");
    EXPECT_EQ(w.TxtSend2.text(), "");
    EXPECT_EQ(w.TxtDisp2.fontName, "MS Sans Serif");
    EXPECT_EQ(logic.portA().RxCount, 0);
    EXPECT_EQ(logic.portB().RxCount, 0);
    EXPECT_EQ(logic.state().LineNo, 0);
    EXPECT_FALSE(logic.portA().LastRxWas);
    EXPECT_FALSE(logic.portB().LastRxWas);
    EXPECT_FALSE(logic.state().HexViewLoaded);
    EXPECT_EQ(logic.portA().LastSent, "sent");
    EXPECT_EQ(logic.portA().LastRxChar, "b");
    EXPECT_EQ(w.LblReceived.caption(), "Received: 2 bytes") << "the label keeps the old count";
    EXPECT_NE(Log(), "") << "the log is kept";

    A().Receive("c");
    EXPECT_EQ(Pane(), "\r\n\r\n[PORT A ]   Line: 0\r\nc") << "DataLog numbering starts again";
}

// In normal mode ClearScreen keeps HeaderShown, so port A goes on without a new header.
TEST_F(StartupTest, ClearScreenInNormalModeKeepsTheHeaderFlags) {
    StartBothOpen("EnableLineNo=1\r\n");
    A().Receive("a");
    logic.ClearScreen();
    EXPECT_TRUE(logic.portA().HeaderShown);
    A().Receive("b");
    EXPECT_EQ(Pane(), "b") << "Port A goes on without a new header";
}

// Even when the message shown during start fails by throwing, Form_Load still lists the present
// ports and opens the log.
TEST_F(StartupTest, StartThatFailsInsteadOfReturningStillScans) {
    w.serialFactory.ports.present = {1, 3};
    w.dialogs.whileShown = [] { throw std::runtime_error("the message box failed"); };
    logic.Form_Load();
    EXPECT_THAT(w.CmbCommPort.items, ElementsAre("1", "3"));
    EXPECT_TRUE(logic.state().LogFileNo.IsOpen());
}

}  // namespace
}  // namespace tramlix::test
