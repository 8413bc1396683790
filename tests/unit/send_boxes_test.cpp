/*
 * Tests the two send boxes, TxtSend for port A and TxtSend2 for port B. Type fills a box and
 * presses a key, Enter by default; the checks read what each fake port received, the pane echo,
 * the box text and per-port state. Each echo sits between a Sent header and a Received header. The
 * tests cover the CR LF option, hex sending, an empty box, a closed or missing port, the Up, Down,
 * Delete and Escape keys, and focus.
 */
#include <gmock/gmock.h>

#include "platform/keys.h"
#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SendBoxesTest : public WindowTest {
protected:
    void SetUp() override { StartBothOpen(); }
    // Sets the box text first, so the key handler reads exactly this text; shift 0 means no
    // modifier.
    void Type(FakeTextBox& box, std::string_view text, int key = key::Enter, int shift = 0) {
        box.setText(text);
        box.KeyDown(key, shift);
    }
    // Port 1 receives what TxtSend sends and port 2 what TxtSend2 sends.
    std::string& SentTo(int port) { return w.serialFactory.ports.sent[port]; }
};

// A send echoes the data between headers, moves the caret to the end, empties the box and records
// LastSent. It clears the other port's HeaderShown but keeps the sender's, and writes nothing to
// the log.
TEST_F(SendBoxesTest, PlainSendEchoesBetweenHeaders) {
    PortA().HeaderShown = PortB().HeaderShown = true;
    Type(w.TxtSend, "hello");
    EXPECT_EQ(SentTo(1), "hello");
    EXPECT_EQ(Pane(), "\r\n[PORT A Sent]   \r\nhello\r\n[PORT A Received]   \r\n");
    EXPECT_EQ(w.TxtDisp2.selStart(), Pane().size());
    EXPECT_EQ(w.TxtSend.text(), "");
    EXPECT_EQ(logic.portA().LastSent, "hello");
    EXPECT_FALSE(logic.portB().HeaderShown);
    EXPECT_TRUE(logic.portA().HeaderShown) << "the sending port's own flag stays";
    EXPECT_EQ(Log(), "") << "nothing of a send goes to the log";

    // Blanks alone count as data, so they are sent and echoed.
    Type(w.TxtSend2, "  ");
    EXPECT_EQ(SentTo(2), "  ") << "blanks are not empty";
    EXPECT_NE(Pane().find("[PORT B Sent]   \r\n  \r\n[PORT B Received]   \r\n"), std::string::npos);
    EXPECT_FALSE(logic.portA().HeaderShown);
}

// With the CR LF option the line ending is added before sending and echoing, and the history keeps
// it, so Up brings back "AT\r\n".
TEST_F(SendBoxesTest, CrLfOption) {
    w.MnuCRCL.setChecked(true);
    Type(w.TxtSend, "AT");
    EXPECT_EQ(SentTo(1), "AT\r\n");
    EXPECT_EQ(Pane(), "\r\n[PORT A Sent]   \r\nAT\r\n\r\n[PORT A Received]   \r\n");
    w.TxtSend.KeyDown(key::Up, 0);
    EXPECT_EQ(w.TxtSend.text(), "AT\r\n");
}

// Hex mode turns digit pairs into bytes ("414243" becomes "ABC") and skips blanks between pairs.
// The echo and LastSent keep the typed text, and the CR LF option is ignored.
TEST_F(SendBoxesTest, HexSend) {
    w.SndHexA.setChecked(true);
    w.MnuCRCL.setChecked(true);  // no effect in hex mode
    Type(w.TxtSend, "414243");
    EXPECT_EQ(SentTo(1), "ABC");
    EXPECT_EQ(Pane(), "\r\n[PORT A Sent]   \r\n414243\r\n[PORT A Received]   \r\n");
    EXPECT_EQ(logic.portA().LastSent, "414243");

    w.SndHexB.setChecked(true);
    Type(w.TxtSend2, " 41 42  43 ");
    EXPECT_EQ(SentTo(2), "ABC") << "blanks between the pairs are left out";
    EXPECT_NE(Pane().find("[PORT B Sent]   \r\n 41 42  43 \r\n"), std::string::npos);
    EXPECT_EQ(logic.portB().LastSent, " 41 42  43 ");
}

// An empty box shows one error message and neither echoes nor sends.
TEST_F(SendBoxesTest, EmptyBox) {
    Type(w.TxtSend, "");
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"Can Not Send Emtpy Data", " Error", MsgBoxIcon::Critical}));
    EXPECT_EQ(Pane(), "");
    EXPECT_EQ(SentTo(1), "");
}

// A closed port gives "Could Not Open Port". There is no echo, LastSent and B's HeaderShown are
// unchanged, and the box keeps the added CR LF.
TEST_F(SendBoxesTest, FailureOnAClosedPort) {
    w.MnuCRCL.setChecked(true);
    PortA().LastSent = "before";
    PortB().HeaderShown = true;
    logic.portA().comm->setPortOpen(false);
    Type(w.TxtSend, "x");
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"Could Not Open Port", "Error", MsgBoxIcon::Critical}));
    EXPECT_EQ(Pane(), "");
    EXPECT_EQ(logic.portA().LastSent, "before");
    EXPECT_TRUE(logic.portB().HeaderShown);
    EXPECT_EQ(w.TxtSend.text(), "x\r\n") << "the appended line ending stays in the box";

    w.dialogs.messages.clear();
    // With no port object at all, a different message is shown.
    PortB().comm.reset();  // no object at all
    Type(w.TxtSend2, "y");
    EXPECT_EQ(w.TxtSend2.text(), "y\r\n");
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"Could Not Open COMM Port", "Error", MsgBoxIcon::Critical}));
}

// Up recalls LastSent, Down recalls LastRxChar and Delete empties the box, with any modifier
// state. After B receives "z\x01", Down gives "\x01".
TEST_F(SendBoxesTest, EditingKeysWhateverTheShiftState) {
    for (int shift : {0, shift_state::Shift, shift_state::Ctrl | shift_state::Alt}) {
        w.TxtSend.setText("x");
        w.TxtSend.KeyDown(key::Up, shift);
        EXPECT_EQ(w.TxtSend.text(), "") << "nothing sent yet";
        w.TxtSend.KeyDown(key::Down, shift);
        EXPECT_EQ(w.TxtSend.text(), "") << "nothing received yet";
        w.TxtSend.setText("abc");
        w.TxtSend.KeyDown(key::Delete, shift);
        EXPECT_EQ(w.TxtSend.text(), "");
    }
    B().Receive(std::string("z\x01", 2));
    w.TxtSend2.KeyDown(key::Down, 0);
    EXPECT_EQ(w.TxtSend2.text(), "\x01");
    Type(w.TxtSend2, "one");
    Type(w.TxtSend2, "two");
    w.TxtSend2.KeyDown(key::Up, 0);
    EXPECT_EQ(w.TxtSend2.text(), "two");
    w.TxtSend.KeyDown(key::Up, 0);
    EXPECT_EQ(w.TxtSend.text(), "") << "each box has its own history";
}

// Escape clears the screen, the other box and the receive count, but not LastSent, so Up still
// brings "sent".
TEST_F(SendBoxesTest, EscapeClearsTheScreenAndKeepsHistories) {
    Type(w.TxtSend, "sent");
    A().Receive("r");
    w.TxtSend2.setText("typed");
    w.TxtSend.KeyDown(key::Escape, shift_state::Shift);
    EXPECT_EQ(Pane(), "");
    EXPECT_EQ(w.TxtSend2.text(), "");
    EXPECT_EQ(logic.portA().RxCount, 0);
    w.TxtSend.KeyDown(key::Up, 0);
    EXPECT_EQ(w.TxtSend.text(), "sent");
}

// Focus empties the box whatever it holds, without a message.
TEST_F(SendBoxesTest, FocusEmptiesTheBox) {
    w.TxtSend.setText("Hit 'ENTER' To Send");
    w.TxtSend.GotFocus();
    EXPECT_EQ(w.TxtSend.text(), "");
    w.TxtSend2.setText("half typed");
    w.TxtSend2.GotFocus();
    EXPECT_EQ(w.TxtSend2.text(), "");
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

}  // namespace
}  // namespace tramlix::test
