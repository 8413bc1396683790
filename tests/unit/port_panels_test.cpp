/*
 * Tests the two port panels: expand and collapse, the scan and save buttons, and the dual-port
 * menu that switches Port B's controls. Saving stores the panel's combo box texts in
 * MivraComm.ini, reopens that port on a new object, moves focus to TxtDisp2 and collapses the
 * panel. Helpers record the order in which Port B's controls are enabled or disabled and build the
 * expected sequence.
 */
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::IsEmpty;

class PortPanelsTest : public WindowTest {
protected:
    // Returns "" both for an empty key and for a missing one.
    std::string Key(std::string_view key) {
        return logic.ReadINI("MivraComm", key, folder / "MivraComm.ini");
    }
    // Port B's set as (name, enabled) in the order the logic switches it.
    std::vector<std::pair<std::string, bool>> switched;
    void WatchPortBSet() {
        // Each control's onEnabled callback appends its name and the new state.
        auto watch = [&](auto& control, const char* name) {
            control.onEnabled = [this, name](bool on) { switched.emplace_back(name, on); };
        };
        watch(w.SndHexB, "SndHexB");
        watch(w.RecVHexB, "RecVHexB");
        watch(w.ChkMonitor, "ChkMonitor");
        watch(w.RecVHexAscB, "RecVHexAscB");
        watch(w.CmbCommPort2, "CmbCommPort2");
        watch(w.CmdFind2, "CmdFind2");
        watch(w.CmbBaudRate2, "CmbBaudRate2");
        watch(w.CmdSaveCOMM2, "CmdSaveCOMM2");
        watch(w.TxtSend2, "TxtSend2");
    }
    // Lists the same nine names in the same order as WatchPortBSet, so the comparison also checks
    // the order.
    static std::vector<std::pair<std::string, bool>> PortBSet(bool on) {
        std::vector<std::pair<std::string, bool>> set;
        for (const char* name : {"SndHexB", "RecVHexB", "ChkMonitor", "RecVHexAscB", "CmbCommPort2",
                                 "CmdFind2", "CmbBaudRate2", "CmdSaveCOMM2", "TxtSend2"})
            set.emplace_back(name, on);
        return set;
    }
    // Starts up with Port A open and dual-port mode off.
    void StartSinglePort() {
        w.serialFactory.ports.present = {1, 2};
        std::string settings(kBothPorts);
        // Ten characters is the length of "DualPort=1", so only the value changes and Port A's
        // settings stay.
        settings.replace(settings.find("DualPort=1"), 10, "DualPort=0");
        Settings(settings);
        logic.Form_Load();
        // In single-port mode, start-up opens Port A and never creates Port B's object.
        ASSERT_TRUE(logic.portA().comm && logic.portA().comm->portOpen());
        ASSERT_FALSE(logic.portB().comm);
        // Start-up messages are cleared so later checks see only what the test causes.
        w.dialogs.messages.clear();
    }
};

// A panel is 375 high collapsed and 1815 expanded. A click collapses it only when its height is
// exactly 1815. Any other height, even one off, expands it.
TEST_F(PortPanelsTest, ToggleButtonsExpandAnyHeightButTheExpandedOne) {
    const struct {
        FakeButton& button;
        FakePanel& panel;
    } panels[] = {{w.CmdComm1, w.CntComm1}, {w.CmdComm2, w.CntComm2}};
    for (const auto& p : panels) {
        EXPECT_EQ(p.panel.height(), 375);
        p.button.Click();
        EXPECT_EQ(p.panel.height(), 1815);
        p.button.Click();
        EXPECT_EQ(p.panel.height(), 375);
        // Heights just around 1815 and far from it must all expand.
        for (int other : {0, 1814, 1816, 5000}) {
            p.panel.setHeight(other);
            p.button.Click();
            EXPECT_EQ(p.panel.height(), 1815) << other;
        }
    }
    EXPECT_EQ(w.CntComm1.height(), 1815) << "the panels are independent";
}

TEST_F(PortPanelsTest, ScanButtonsListWhatOpensAndCloseNoOpenPort) {
    StartBothOpen();
    w.serialFactory.ports.present = {1, 2, 4, 9};
    w.CntComm2.setHeight(1815);
    w.CmdFind2.Click();
    // Ports 1 and 2 are held by the open objects, so only 4 and 9 are listed. The scan must not
    // close either port or resize the expanded panel.
    EXPECT_THAT(w.CmbCommPort2.items, ElementsAre("4", "9")) << "the open ports are not listed";
    EXPECT_EQ(w.CmbCommPort2.text(), "");
    w.CmdFind.Click();
    EXPECT_THAT(w.CmbCommPort.items, ElementsAre("4", "9"));
    EXPECT_TRUE(A().portOpen());
    EXPECT_TRUE(B().portOpen());
    EXPECT_EQ(w.CntComm2.height(), 1815) << "the panel stays expanded";
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

// Ports 5 and 6 exist, so each side's save must open its new port.
TEST_F(PortPanelsTest, SaveStoresTheBoxesAndReopensThePort) {
    w.serialFactory.ports.present = {5, 6};
    const struct {
        FakeButton& save;
        FakePanel& panel;
        std::vector<FakeComboBox*> boxes;  // port, baud rate, stop bits, parity, data bits, flow
        std::vector<std::string_view> keys;
        // A reference to the unique_ptr, so the object created by the reopening is the one
        // checked.
        const std::unique_ptr<SerialObject>& comm;
        std::string_view port;
    } sides[] = {
        {w.CmdSaveCOMM1, w.CntComm1,
         {&w.CmbCommPort, &w.CmbBaudRate, &w.CmbStopBits, &w.CmbParity, &w.CmbDbits, &w.cmbFlow},
         {"par5", "par4", "par1", "par3", "par2", "par0", "InBuff", "OutBuff"}, logic.portA().comm, "5"},
        {w.CmdSaveCOMM2, w.CntComm2,
         {&w.CmbCommPort2, &w.CmbBaudRate2, &w.CmbStopbits2, &w.CmbParity2, &w.CmbDbits2, &w.CmbFLow2},
         {"par25", "par24", "par21", "par23", "par22", "par20", "InBuff2", "OutBuff2"}, logic.portB().comm,
         "6"},
    };
    for (const auto& s : sides) {
        SCOPED_TRACE(s.port);
        // Box order is port, baud, stop bits, parity, data bits, flow. The resulting settings text
        // is baud, parity, data bits and stop bits: "19200,e,7,2".
        const std::string_view texts[] = {s.port, "19200", "2", "e", "7", "2"};
        for (std::size_t i = 0; i < 6; ++i) s.boxes[i]->setText(texts[i]);
        s.panel.setHeight(1815);
        w.TxtDisp2.focused = false;
        s.save.Click();
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Key(s.keys[i]), texts[i]) << s.keys[i];
        // The buffer keys have no box and are written as 2048.
        EXPECT_EQ(Key(s.keys[6]), "2048");
        EXPECT_EQ(Key(s.keys[7]), "2048");
        ASSERT_TRUE(s.comm && s.comm->portOpen());
        auto& object = static_cast<FakeSerialObject&>(*s.comm);
        EXPECT_EQ(object.settings, "19200,e,7,2");
        EXPECT_EQ(object.handshaking, 2);
        EXPECT_EQ(std::to_string(object.port), s.port);
        EXPECT_TRUE(w.TxtDisp2.focused);
        EXPECT_EQ(s.panel.height(), 375);
    }
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

// Saving unchanged settings still creates a new object per port and zeroes that port's counter.
// The labels keep their old captions until the next data arrives.
TEST_F(PortPanelsTest, SavingAnOpenPortUnchangedReopensItOnANewObject) {
    StartBothOpen();
    A().Receive("12345");
    B().Receive("xy");
    ASSERT_EQ(w.LblReceived.caption(), "Received: 5 bytes");
    const int created = w.serialFactory.created;
    // Port B's count is shown on LblSend, so each port is paired with its own label.
    for (auto [save, comm, count, label] :
         {std::tuple{&w.CmdSaveCOMM1, &logic.portA().comm, &logic.portA().RxCount, &w.LblReceived},
          std::tuple{&w.CmdSaveCOMM2, &logic.portB().comm, &logic.portB().RxCount, &w.LblSend}}) {
        const std::string before = label->caption();
        save->Click();
        ASSERT_TRUE(*comm && (*comm)->portOpen());
        EXPECT_EQ(*count, 0);
        EXPECT_EQ(label->caption(), before) << "the label keeps the old count until data arrives";
    }
    EXPECT_EQ(w.serialFactory.created, created + 2);
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
    A().Receive("z");
    EXPECT_EQ(w.LblReceived.caption(), "Received: 1 bytes");
    EXPECT_THAT(Pane(), ::testing::EndsWith("z"));
}

TEST_F(PortPanelsTest, SaveWithAFailingPortShowsTheMessageThenFocusesAndCollapses) {
    StartBothOpen();
    // The empty port box gives Port A's save a value that cannot open.
    w.CmbCommPort.setText("");  // a scan leaves the box empty
    w.CntComm1.setHeight(1815);
    w.TxtDisp2.focused = false;
    bool focusedDuringMessage = true;
    int heightDuringMessage = 0;
    // Runs while the message is shown, recording focus and panel height at that moment.
    w.dialogs.whileShown = [&] {
        focusedDuringMessage = w.TxtDisp2.focused;
        heightDuringMessage = w.CntComm1.height();
    };
    w.CmdSaveCOMM1.Click();
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"[ PORT A] !!COMM Port Is Busy or Not Available!!\n"
                                         "Invalid port number \"\": expected a whole number",
                                         "COMM Error", MsgBoxIcon::Critical}));
    // The message comes first, with the panel still expanded and the focus not yet moved. Focus
    // and collapse follow it.
    EXPECT_FALSE(focusedDuringMessage);
    EXPECT_EQ(heightDuringMessage, 1815);
    EXPECT_TRUE(w.TxtDisp2.focused);
    EXPECT_EQ(w.CntComm1.height(), 375);
    // The refused empty port number is still stored.
    EXPECT_EQ(Key("par5"), "") << "the empty value is stored all the same";
    EXPECT_FALSE(logic.portA().comm->portOpen());
    EXPECT_TRUE(B().portOpen());
}

// Turning dual-port on, off and on again. The combo items, check mark and monitor value set before
// the first click must survive all three clicks.
TEST_F(PortPanelsTest, DualPortOnOffOn) {
    StartSinglePort();
    w.CmbCommPort2.addItem("kept");
    w.SndHexB.setChecked(true);
    w.ChkMonitor.setValue(1);
    WatchPortBSet();

    // Turning it on stores "1", enables Port B's nine controls in the watched order and opens Port
    // B.
    w.MnuDualPort.Click();
    EXPECT_TRUE(w.MnuDualPort.checked());
    EXPECT_EQ(Key("DualPort"), "1");
    EXPECT_EQ(switched, PortBSet(true));
    ASSERT_TRUE(logic.portB().comm && logic.portB().comm->portOpen());
    SerialObject* first = logic.portB().comm.get();

    switched.clear();
    // Turning it off disables the same controls in the same order and closes Port B's object but
    // keeps it.
    w.MnuDualPort.Click();
    EXPECT_FALSE(w.MnuDualPort.checked());
    EXPECT_EQ(Key("DualPort"), "0");
    EXPECT_EQ(switched, PortBSet(false));
    EXPECT_EQ(logic.portB().comm.get(), first) << "Port B's object is kept, closed";
    EXPECT_FALSE(logic.portB().comm->portOpen());
    EXPECT_TRUE(logic.portA().comm->portOpen());

    switched.clear();
    const int created = w.serialFactory.created;
    // Turning it on again creates one new object. The open map then holds only A on port 1 and the
    // new B on port 2.
    w.MnuDualPort.Click();
    EXPECT_EQ(switched, PortBSet(true));
    EXPECT_EQ(w.serialFactory.created, created + 1);
    EXPECT_TRUE(logic.portB().comm->portOpen());
    EXPECT_THAT(w.serialFactory.ports.open, ElementsAre(Pair(1, &A()), Pair(2, &B())))
        << "the old object is released";

    // Nothing else changes.
    EXPECT_TRUE(w.SndHexB.checked());
    // Neither the clicks nor the reopening may reset the monitor value.
    EXPECT_EQ(w.ChkMonitor.value(), 1);
    EXPECT_THAT(w.CmbCommPort2.items, ElementsAre("kept"));
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

// Only Port A's keys are written, so Port B cannot open.
TEST_F(PortPanelsTest, DualPortOnWithoutPortBSettingsEnablesTheSetAndScansNothing) {
    w.serialFactory.ports.present = {1, 2};
    Settings("par5=1\r\npar4=9600\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\nInBuff=2048\r\n"
             "OutBuff=2048\r\n");
    logic.Form_Load();
    w.CmbCommPort2.addItem("3");
    w.CmbCommPort2.setText("3");
    w.dialogs.messages.clear();

    w.MnuDualPort.Click();
    // Without Port B settings, turning dual-port on shows the missing-settings message, still
    // enables Port B's controls and does not scan. The box keeps its item and text.
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"No Comm Settings Found [PORT B].", "PORT B: Error",
                                         MsgBoxIcon::Critical}));
    EXPECT_TRUE(w.TxtSend2.enabled());
    EXPECT_TRUE(w.SndHexB.enabled());
    EXPECT_THAT(w.CmbCommPort2.items, ElementsAre("3")) << "no scan follows";
    EXPECT_EQ(w.CmbCommPort2.text(), "3");
    EXPECT_FALSE(logic.portB().comm->portOpen());

    // Turning it off again only disables the controls, and Port B's object stays closed.
    w.MnuDualPort.Click();  // off again with a closed object
    EXPECT_FALSE(w.TxtSend2.enabled());
    EXPECT_FALSE(logic.portB().comm->portOpen());
}

TEST_F(PortPanelsTest, DualPortOffBeforePortBEverOpened) {
    StartSinglePort();
    // The mark is set by hand while Port B's object was never created. Clicking it off must store
    // "0" and create no object.
    w.MnuDualPort.setChecked(true);  // the mark without an object
    w.MnuDualPort.Click();
    EXPECT_FALSE(logic.portB().comm);
    EXPECT_EQ(Key("DualPort"), "0");
}

}  // namespace
}  // namespace tramlix::test
