/*
 * Drives the window logic's receive path through the fixture: each test feeds bytes, and sometimes
 * an event code, into port A or B. It then checks the display pane, the log file, the per-port
 * counters and flags, and the labels. Two header styles are pinned. DataLog mode numbers every
 * change of talking port; normal mode writes headers only when line numbers are enabled. Further
 * tests cover the hex and hex-ASCII formats, line-status messages that reach only the pane,
 * line-monitor forwarding to the other port, and reads that fail.
 */
#include <gmock/gmock.h>

#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

// Line ending that closes each expected system message in the event-code table below.
const std::string kCrLf = "\r\n";

class ReceivePathTest : public WindowTest {
protected:
    // Every test here begins with both ports open, so each Receive reaches a live port object and
    // line-monitor forwarding has an open target.
    void SetUp() override { StartBothOpen(); }
};

// The first DataLog header shows the line count it found (0) and then raises it to 1. The pane
// gets two CR LF before the header, the log only one, and the hex view writes each byte as a blank
// plus two digits ("AB" becomes " 41 42"). The caret ends at the pane's end.
TEST_F(ReceivePathTest, DataLogHexEventRightAfterStartUp) {
    State().DataLogOn = true;
    w.RecVHexA.setChecked(true);
    A().Receive("AB");
    EXPECT_EQ(Log(), "\r\n[PORT A ]   Line: 0\r\n 41 42");
    EXPECT_EQ(Pane(), "\r\n\r\n[PORT A ]   Line: 0\r\n 41 42");
    EXPECT_EQ(logic.state().LineNo, 1);
    EXPECT_EQ(w.LblReceived.caption(), "Received: 2 bytes");
    EXPECT_EQ(w.TxtDisp2.selStart(), Pane().size());
}

TEST_F(ReceivePathTest, DataLogHeadersNumberPortChanges) {
    State().DataLogOn = true;
    A().Receive("1");
    A().Receive("2");
    B().Receive("3");
    A().Receive("4");
    EXPECT_EQ(Pane(),
              "\r\n\r\n[PORT A ]   Line: 0\r\n12"
              "\r\n\r\n[PORT B ]   Line: 1\r\n3"
              "\r\n\r\n[PORT A ]   Line: 2\r\n4");
    EXPECT_EQ(Log(),
              "\r\n[PORT A ]   Line: 0\r\n12\r\n[PORT B ]   Line: 1\r\n3"
              "\r\n[PORT A ]   Line: 2\r\n4");
    EXPECT_EQ(logic.state().LineNo, 3);
}

TEST_F(ReceivePathTest, NormalModeHeadersWithLineNumbers) {
    w.EnableLineNo.setChecked(true);
    A().Receive("a");
    B().Receive("b");
    A().Receive("c");
    B().Receive("d");
    EXPECT_EQ(Pane(),
              "\r\n\r\n[PORT A Received]   Line: 0\r\na"
              "\r\n\r\n[PORT B Received]   Line: 1\r\nb"
              "\r\n\r\n[PORT A Received]   Line: 1\r\nc"
              "\r\n\r\n[PORT B Received]   Line: 2\r\nd");
    // Port A's log copy has no line break before it; Port B's has one.
    EXPECT_EQ(Log(),
              "[PORT A Received]   Line: 0\r\na\r\n[PORT B Received]   Line: 1\r\nb"
              "[PORT A Received]   Line: 1\r\nc\r\n[PORT B Received]   Line: 2\r\nd");
    EXPECT_EQ(logic.state().LineNo, 2);
}

// Repeated data from one port gets a single header, and port A alone never raises the line count.
TEST_F(ReceivePathTest, NormalModeOneHeaderWhileOnePortTalks) {
    w.EnableLineNo.setChecked(true);
    A().Receive("a");
    A().Receive("b");
    A().Receive("c");
    EXPECT_EQ(Pane(), "\r\n\r\n[PORT A Received]   Line: 0\r\nabc");
    EXPECT_EQ(logic.state().LineNo, 0);
}

// Without line numbers no header text is written, but the HeaderShown flags still follow the last
// talker: A set, B cleared.
TEST_F(ReceivePathTest, NormalModeWithoutLineNumbersWritesNoHeader) {
    A().Receive("a");
    B().Receive("b");
    A().Receive("c");
    EXPECT_EQ(Pane(), "abc");
    EXPECT_EQ(Log(), "abc");
    EXPECT_TRUE(logic.portA().HeaderShown);
    EXPECT_FALSE(logic.portB().HeaderShown);
    EXPECT_EQ(logic.state().LineNo, 0);
}

// One input holds a letter, a symbol, a blank, CR, NUL and 0xFF. Hex-ASCII keeps the 'A' as a
// letter and writes the others in hex. When both options are set, the plain hex form is used.
TEST_F(ReceivePathTest, DisplayFormats) {
    const std::string bytes{'A', '~', ' ', '\r', '\0', '\xFF'};
    const struct {
        bool hex, hexAsc;
        std::string shown;
    } cases[] = {
        {false, false, bytes},
        {true, false, " 41 7E 20 0D 00 FF"},
        {false, true, " A 7E 20 0D 00 FF"},
        {true, true, " 41 7E 20 0D 00 FF"},  // hex wins
    };
    for (const auto& c : cases) {
        // ClearScreen empties the pane so each case compares only its own output; the log is not
        // emptied, so only the part after logBefore is compared.
        logic.ClearScreen();
        w.RecVHexB.setChecked(c.hex);
        w.RecVHexAscB.setChecked(c.hexAsc);
        const std::size_t logBefore = Log().size();
        B().Receive(bytes);
        EXPECT_EQ(Pane(), c.shown);
        EXPECT_EQ(Log().substr(logBefore), c.shown);
        // LastRxChar keeps the last raw byte received, here 0xFF, in every display format.
        EXPECT_EQ(logic.portB().LastRxChar, "\xFF") << "the raw byte, whatever the format";
    }
}

// A framing event appends the system message after the data in the pane only; the log keeps just
// the header and data. The caret stays at the message's start.
TEST_F(ReceivePathTest, LineStatusMessagesGoToThePaneOnly) {
    w.EnableLineNo.setChecked(true);
    w.RecVHexA.setChecked(true);
    A().Receive("A", comm_event::Frame);
    EXPECT_EQ(Pane(),
              "\r\n\r\n[PORT A Received]   Line: 0\r\n 41  [  System MSG Port A  ]  Framing Error\r\n");
    EXPECT_EQ(Log(), "[PORT A Received]   Line: 0\r\n 41");
    EXPECT_EQ(w.TxtDisp2.selStart(), Pane().find("  [  System")) << "the message moves no caret";

    logic.ClearScreen();
    B().Receive("", 1009);  // no bytes, a header is due
    EXPECT_EQ(Pane(),
              "\r\n\r\n[PORT B Received]   Line: 1\r\n  [  System MSG Port B  ]  Parity Error\r\n");
    EXPECT_EQ(logic.portB().RxCount, 0);
    EXPECT_EQ(w.LblSend.caption(), "Received: 0 bytes");
    EXPECT_EQ(logic.portB().LastRxChar, "");
}

// Only the codes in the table below produce text. The others, unknown codes included, leave the
// pane empty. Line numbers are off here, so no header appears either.
TEST_F(ReceivePathTest, CodesWithoutMessageWriteNothing) {
    for (int code : {1001, 3, 4, 5, 6, 7, 1005, 9999}) {
        A().Receive("", code);
        EXPECT_EQ(Pane(), "") << code;
    }
    const std::pair<int, const char*> messages[] = {
        {1, "Too Few Characters"}, {1002, "CTS Time Out"},     {1003, "DRS Time Out"},
        {1006, "Port Overrun"},    {1007, "CD Time Out"},      {1008, "RX Buffer Oferflow"},
        {1010, "TX Buffer Full"},  {1011, "Unexpected DCB Error"}};
    // Each message is the fixed port prefix, the text and CR LF.
    for (const auto& [code, text] : messages) {
        logic.ClearScreen();
        A().Receive("", code);
        EXPECT_EQ(Pane(), std::string("  [  System MSG Port A  ]  ") + text + kCrLf);
    }
}

// Forwarding happens only at ChkMonitor value 1. A's bytes go to port 2 and B's to port 1,
// unchanged, NUL included.
TEST_F(ReceivePathTest, LineMonitorForwardsOnlyWhenChecked) {
    for (int value : {0, 2}) {
        w.ChkMonitor.setValue(value);
        A().Receive("no");
        EXPECT_EQ(w.serialFactory.ports.sent[2], "") << value;
    }
    w.ChkMonitor.setValue(1);
    A().Receive(std::string("a\0b", 3));
    B().Receive("back");
    EXPECT_EQ(w.serialFactory.ports.sent[2], std::string("a\0b", 3));
    EXPECT_EQ(w.serialFactory.ports.sent[1], "back");
}

// When the other port is closed, or has no object at all, forwarding is skipped, but the data is
// still shown and counted.
TEST_F(ReceivePathTest, LineMonitorToAClosedPortIsSkipped) {
    w.ChkMonitor.setValue(1);
    logic.portB().comm->setPortOpen(false);
    A().Receive("abc");
    EXPECT_EQ(Pane(), "abc");
    EXPECT_EQ(logic.portA().RxCount, 3);

    PortB().comm.reset();  // no object at all
    A().Receive("d");
    EXPECT_EQ(Pane(), "abcd");
}

// An event without bytes leaves the label as it was. The count is wider than 32 bits: 2147483647 +
// 1 shows as 2147483648.
TEST_F(ReceivePathTest, CountersAndLabels) {
    A().Receive("12345");
    EXPECT_EQ(w.LblReceived.caption(), "Received: 5 bytes");
    A().Receive("", comm_event::Break);  // an event without bytes
    EXPECT_EQ(w.LblReceived.caption(), "Received: 5 bytes");
    B().Receive("xy");
    EXPECT_EQ(w.LblSend.caption(), "Received: 2 bytes");
    PortA().RxCount = 2147483647;
    A().Receive("z");
    EXPECT_EQ(w.LblReceived.caption(), "Received: 2147483648 bytes") << "no 32-bit limit";
}

// A read that fails counts as an event without bytes: nothing is shown, counted or forwarded.
TEST_F(ReceivePathTest, FailingReadIsAnEventWithoutBytes) {
    w.ChkMonitor.setValue(1);
    A().Receive("first");
    A().failInput = true;
    A().Receive("lost");
    EXPECT_EQ(Pane(), "first");
    EXPECT_EQ(logic.portA().RxCount, 5);
    EXPECT_EQ(w.serialFactory.ports.sent[2], "first") << "nothing is sent twice";
}

// Receiving on one port sets its LastRxWas and clears the other port's LastRxWas and HeaderShown.
TEST_F(ReceivePathTest, FlagsAfterEachPort) {
    A().Receive("a");
    EXPECT_TRUE(logic.portA().LastRxWas);
    EXPECT_FALSE(logic.portB().LastRxWas);
    EXPECT_FALSE(logic.portB().HeaderShown);
    B().Receive("b");
    EXPECT_FALSE(logic.portA().LastRxWas);
    EXPECT_TRUE(logic.portB().LastRxWas);
    EXPECT_FALSE(logic.portA().HeaderShown);
}

TEST_F(ReceivePathTest, DataLogModeSwitchedOnFindsTheFlagsAsLeft) {
    A().Receive("a");
    State().DataLogOn = true;
    A().Receive("b");
    EXPECT_EQ(Pane(), "ab") << "Port A showed data last: no header";
    B().Receive("c");
    EXPECT_EQ(Pane(), "ab\r\n\r\n[PORT B ]   Line: 0\r\nc");
}

// Text typed into the pane stays, and received data is appended right after it.
TEST_F(ReceivePathTest, TypedCommentsStayAndDataFollowsThem) {
    w.TxtDisp2.setText("my note");
    A().Receive("x");
    EXPECT_EQ(Pane(), "my notex");
}

}  // namespace
}  // namespace tramlix::test
