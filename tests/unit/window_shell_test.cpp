/*
 * Drives the window's shell events through fake controls and checks what they leave behind:
 * minimising, dragging, menu popups, the help panel and the ways the program ends. ProgramEndTest
 * opens both ports and receives once on each, then records through w.program.onEnd the log and
 * whether it was still open at the moment of ending. The Unload tests check that every byte, also
 * bytes that arrived without their event yet, reaches the log before it closes, while Exit ends at
 * once with the log still open.
 */
#include <gmock/gmock.h>

#include "platform/keys.h"
#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

class WindowShellTest : public WindowTest {};

TEST_F(WindowShellTest, MinimiseButton) {
    w.BtnMin.Click();
    // Minimising must not end the program.
    EXPECT_EQ(w.form.minimised, 1);
    EXPECT_EQ(w.program.ends, 0);
}

TEST_F(WindowShellTest, DragLabelsMoveTheWindowWhicheverButtonIsPressed) {
    // Two labels times three buttons gives the six moves expected, and Ctrl held shows the shift
    // state plays no part.
    for (FakeLabel* label : {&w.LblFormMove, &w.Label3})
        for (int button : {mouse_button::Left, mouse_button::Right, mouse_button::Middle})
            label->MouseDown(button, shift_state::Ctrl, 100, 50);
    EXPECT_EQ(w.form.moves, 6);
}

TEST_F(WindowShellTest, LabelsAndPanelsOpenTheirMenus) {
    const struct {
        const char* what;
        std::function<void()> event;
        FakeMenu& menu;
    } cases[] = {
        {"pointer over Menu", [&] { w.lBLMENU.MouseMove(); }, w.mnuMenu},
        {"focus into the Menu panel", [&] { w.CntMenu.GotFocus(); }, w.mnuMenu},
        {"pointer over Functions", [&] { w.LblFunctions.MouseMove(); }, w.mnuFunctions},
        {"click on Functions", [&] { w.LblFunctions.Click(); }, w.mnuFunctions},
        {"focus into the Functions panel", [&] { w.CntFunctions.GotFocus(); }, w.mnuFunctions},
    };
    // Each event must pop up its own menu exactly once and no other; the sum catches an event that
    // opens both.
    for (const auto& c : cases) {
        const int menus = w.mnuMenu.popups + w.mnuFunctions.popups;
        const int before = c.menu.popups;
        c.event();
        EXPECT_EQ(c.menu.popups, before + 1) << c.what;
        EXPECT_EQ(w.mnuMenu.popups + w.mnuFunctions.popups, menus + 1) << c.what;
    }
    // None of these events opens the pane's context menu.
    EXPECT_EQ(w.MnContext.popups, 0);
}

TEST_F(WindowShellTest, HelpPanelShowsAndHidesLeavingThePaneAlone) {
    w.Help.setVisible(false);  // as the form has it
    w.TxtDisp2.setText("some data");
    w.TxtDisp2.setSelStart(2);
    w.TxtDisp2.setSelLength(3);
    w.ViewKeySC.Click();
    // Two clicks still leave the panel shown, so the button shows it rather than toggling; a
    // second Close keeps it hidden.
    w.ViewKeySC.Click();
    EXPECT_TRUE(w.Help.visible());
    w.BtnClose.Click();
    EXPECT_FALSE(w.Help.visible());
    w.BtnClose.Click();
    EXPECT_FALSE(w.Help.visible());
    EXPECT_EQ(Pane(), "some data");
    // Start 2 and length 3 of "some data" select "me ", which must survive the panel's showing and
    // hiding.
    EXPECT_EQ(w.TxtDisp2.selText(), "me ");
}

// Both ways out leave every received byte in the log.
class ProgramEndTest : public WindowTest {
protected:
    void SetUp() override {
        StartBothOpen();
        A().Receive("from A");
        B().Receive(std::string("\0\xFF", 2));
        // The hook runs as the program ends, so it captures the log and its open state at that
        // moment rather than after the test.
        w.program.onEnd = [&] {
            logAtEnd = Log();
            logOpenAtEnd = logic.state().LogFileNo.IsOpen();
        };
    }
    // Built with an explicit length of 2 so the zero byte is kept.
    const std::string everything = "from A" + std::string("\0\xFF", 2);
    std::string logAtEnd;
    bool logOpenAtEnd = false;
};

TEST_F(ProgramEndTest, ExitEndsAtOnceWithoutTheUnloadSteps) {
    w.BtnEXIT.Click();
    EXPECT_EQ(w.program.ends, 1);
    EXPECT_EQ(logAtEnd, everything);
    EXPECT_TRUE(logOpenAtEnd) << "the log closes as the program ends, not before";
    EXPECT_THAT(w.dialogs.messages, ::testing::IsEmpty()) << "no question";
}

TEST_F(ProgramEndTest, UnloadClosesTheLogThenEnds) {
    int Cancel = 0;
    w.form.Unload(Cancel);
    EXPECT_EQ(Cancel, 0);
    EXPECT_EQ(w.program.ends, 1);
    EXPECT_FALSE(logOpenAtEnd);
    EXPECT_EQ(logAtEnd, everything);
    // The log was closed by Unload, so this receive leaves the file unchanged.
    A().Receive("late");  // a receive event that was already queued writes nowhere
    EXPECT_EQ(Log(), everything);
}

// Bytes that arrived while the window was busy, their events not come yet.
TEST_F(ProgramEndTest, UnloadLogsWhatWaitsAtThePortsFirst) {
    // Arrive puts bytes at the port without a receive event, so only Unload's own fetch can log
    // them, Port A's before Port B's.
    A().Arrive("late A");
    B().Arrive(std::string("\x01", 1));
    int Cancel = 0;
    w.form.Unload(Cancel);
    EXPECT_EQ(logAtEnd, everything + "late A" + std::string("\x01", 1));
    EXPECT_FALSE(logOpenAtEnd);
}

// A flood waiting in parts is taken whole; a port whose input fails does not hold up the end.
TEST_F(ProgramEndTest, UnloadTakesAFloodInPartsAndEndsWhenInputFails) {
    // Port A hands over at most 4 bytes per read, so Unload must keep reading (4, 4, 2) to log all
    // ten; Port B's failing input loses "lost" but still lets the program end once.
    A().inputPart = 4;
    A().Arrive("0123456789");
    B().failInput = true;
    B().Arrive("lost");
    int Cancel = 0;
    w.form.Unload(Cancel);
    EXPECT_EQ(logAtEnd, everything + "0123456789");
    EXPECT_EQ(w.program.ends, 1);
}

// A port with nothing waiting gets no header at the end.
TEST_F(WindowShellTest, UnloadTakesNoEventForAPortWithNothingWaiting) {
    StartBothOpen("DataLogMode=1\r\n");
    A().Receive("a");
    B().Receive("b");
    A().Arrive("c");
    int Cancel = 0;
    w.form.Unload(Cancel);
    // With DataLogMode=1 each receive gets a header and a running line number (0, 1, 2); Port B
    // has nothing waiting, so there is no fourth header.
    EXPECT_EQ(Log(), "\r\n[PORT A ]   Line: 0\r\na\r\n[PORT B ]   Line: 1\r\nb"
                     "\r\n[PORT A ]   Line: 2\r\nc");
}

// No Form_Load runs, so no log is open, and Unload must still end the program.
TEST(WindowShellUnload, WithoutAnOpenLogStillEnds) {
    TempFolder folder;
    FakeWindow w(folder.path());
    MGlobals globals;
    ZarUdovAduduzi logic(w.portLink, w.workspace, w.services, w.progress, globals);
    logic.InstallHandlers();
    int Cancel = 0;
    w.form.Unload(Cancel);
    EXPECT_EQ(w.program.ends, 1);
}

}  // namespace
}  // namespace tramlix::test
