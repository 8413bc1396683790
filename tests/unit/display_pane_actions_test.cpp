/*
 * Tests WordAtCaret on a fake pane, and the display pane's actions in the window fixture. A click
 * converts the word at the caret into the status bar, by Port A's receive format alone. Only the
 * right button opens the context menu, and Esc clears the pane and Port A's receive count. Copy
 * and Paste go through a fake clipboard. Comment mode switches the pane's lock and the search box,
 * and turns Enter from a search into a line break.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "platform/keys.h"
#include "workspace/word_at_caret.h"
#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

struct WordCase {
    const char* name;
    std::string text;
    std::size_t caret;
    // A nonzero selection is kept to show the word is taken from the selection's start.
    std::size_t selected;  // characters selected from the caret
    std::string word;
};

// Lets gtest print a case by its name instead of a text that may run to tens of thousands of
// characters.
void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class WordAtCaretCases : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordAtCaretCases, RunOfWordCharactersLeftOfTheCaret) {
    // By the cases, the word is the whole run of ASCII letters, digits and underscore around the
    // character left of the caret, or at caret 0 the run starting there. A blank there gives "",
    // so "COM-3" at 3 gives "COM" and "x.a_1.b" at 4 gives "a_1".
    FakeDisplayPane pane;
    pane.setText(GetParam().text);
    pane.setSelStart(GetParam().caret);
    pane.setSelLength(GetParam().selected);
    EXPECT_EQ(WordAtCaret(pane), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordAtCaretCases,
    ::testing::Values(
        WordCase{"CaretAtStartTakesTheFirstRun", "ABC def", 0, 0, "ABC"},
        WordCase{"CaretAtStartOnASpace", " ABC", 0, 0, ""},
        WordCase{"CaretAtEnd", "ABC def", 7, 0, "def"},
        WordCase{"CaretAtEndAfterASpace", "ABC ", 4, 0, ""},
        WordCase{"InsideAWord", "ABC def", 2, 0, "ABC"},
        WordCase{"SpaceLeftWordRight", "ABC def", 4, 0, ""},
        WordCase{"HyphenEndsAWord", "COM-3", 5, 0, "3"},
        WordCase{"BeforeTheHyphen", "COM-3", 3, 0, "COM"},
        WordCase{"UnderscoreAndDigits", "x.a_1.b", 4, 0, "a_1"},
        WordCase{"AccentedLetterIsNoWordChar", "caf\xE9", 4, 0, ""},
        WordCase{"SelectionCountsFromItsStart", "ABC def", 1, 5, "ABC"},
        WordCase{"EmptyDisplay", "", 0, 0, ""},
        WordCase{"WordPastTheOldLimit", std::string(40000, ' ') + "WORD ", 40002, 0, "WORD"},
        WordCase{"WordAcrossTheOldLimitUncut", std::string(32760, ' ') + std::string(20, 'x'),
                 32780, 0, std::string(20, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

class DisplayPaneActionsTest : public WindowTest {
protected:
    std::string Status() const { return w.CNTStatus.caption(); }
    // The status shows this fixed text followed by the converted word; the tests compare the whole
    // caption.
    static std::string Prefix() { return "Tramlix v3.0.0" + std::string(20, ' '); }
};

TEST_F(DisplayPaneActionsTest, ClickConvertsTheWordByPortAsFormat) {
    // With plain format the word's bytes are shown as Hexconvert text. With hex, or hex and
    // characters, the word is decoded as hex pairs, so "414" gives "A" and a lone 4.
    w.TxtDisp2.setText("ABC 41 414");
    w.TxtDisp2.click(2);
    EXPECT_EQ(Status(), Prefix() + " 41 42 43") << "plain: the word's hex";

    w.RecVHexB.setChecked(true);
    w.TxtDisp2.click(2);
    EXPECT_EQ(Status(), Prefix() + " 41 42 43") << "Port B's format is never consulted";

    w.RecVHexA.setChecked(true);
    w.TxtDisp2.click(6);
    EXPECT_EQ(Status(), Prefix() + "A") << "hex: the word as hex pairs";
    w.TxtDisp2.click(10);
    EXPECT_EQ(Status(), Prefix() + "A\x04") << "an odd last digit stands alone";

    w.RecVHexA.setChecked(false);
    w.RecVHexAscA.setChecked(true);
    w.TxtDisp2.click(6);
    EXPECT_EQ(Status(), Prefix() + "A") << "hex and characters counts as hex";

    w.TxtDisp2.click(4);
    EXPECT_EQ(Status(), Prefix()) << "a space left of the caret: an empty word";
}

TEST_F(DisplayPaneActionsTest, ClicksDoNothingAfterAHexViewUntilTheScreenIsCleared) {
    w.CNTStatus.setCaption("status | file");
    // While a hex view is loaded, clicks leave the status alone; only Esc clears the flag.
    State().HexViewLoaded = true;
    w.TxtDisp2.setText("ABC");
    w.TxtDisp2.click(3);
    EXPECT_EQ(Status(), "status | file");
    w.clipboard.text = "XYZ";
    w.mnuPaste.Click();
    w.TxtDisp2.click(3);
    EXPECT_EQ(Status(), "status | file") << "Paste does not switch clicks on again";

    w.TxtDisp2.keyDown(key::Escape);
    EXPECT_FALSE(logic.state().HexViewLoaded);
    w.TxtDisp2.setText("ABC");
    w.TxtDisp2.click(3);
    EXPECT_EQ(Status(), Prefix() + " 41 42 43");
}

TEST_F(DisplayPaneActionsTest, OnlyTheRightButtonOpensTheContextMenu) {
    w.TxtDisp2.mouseDown(mouse_button::Left);
    w.TxtDisp2.mouseDown(mouse_button::Middle);
    EXPECT_EQ(w.MnContext.popups, 0);
    // Shift and coordinates make no difference; the right button alone pops the menu.
    w.TxtDisp2.mouseDown(mouse_button::Right, shift_state::Shift, 100, 200);
    EXPECT_EQ(w.MnContext.popups, 1);
}

TEST_F(DisplayPaneActionsTest, EscClearsTheScreenOtherKeysDoNothingHere) {
    w.TxtDisp2.setText("received");
    // Esc also zeroes Port A's receive count and sets the pane's font.
    PortA().RxCount = 8;
    for (int other : {key::Up, key::Delete, int{'A'}, key::Back}) w.TxtDisp2.keyDown(other);
    EXPECT_EQ(Pane(), "received");
    EXPECT_EQ(w.dialogs.beeps, 0);
    w.TxtDisp2.keyDown(key::Escape);
    EXPECT_EQ(Pane(), "");
    EXPECT_EQ(logic.portA().RxCount, 0);
    EXPECT_EQ(w.TxtDisp2.fontName, "MS Sans Serif");
}

TEST_F(DisplayPaneActionsTest, CopyTakesTheWholeTextPasteReplacesIt) {
    // The text holds a NUL and high bytes, so the copy must keep every byte.
    const std::string all = std::string("line 1\r\n\0\x80\xFF", 11);
    w.TxtDisp2.setText(all);
    w.TxtDisp2.setSelStart(2);
    w.TxtDisp2.setSelLength(3);
    w.mnuTxtCopy.Click();
    EXPECT_EQ(w.clipboard.text, all) << "the selection makes no difference";

    // Paste changes only the text: the hex-view flag, the font and the lock stay as set.
    State().HexViewLoaded = true;
    w.TxtDisp2.setFontName("Courier New");
    w.clipboard.text = "pasted";
    w.mnuPaste.Click();
    EXPECT_EQ(Pane(), "pasted");
    EXPECT_TRUE(logic.state().HexViewLoaded);
    EXPECT_EQ(w.TxtDisp2.fontName, "Courier New");
    EXPECT_TRUE(w.TxtDisp2.locked()) << "Paste replaces the text, locked or not";

    w.clipboard.text.reset();
    w.mnuPaste.Click();
    EXPECT_EQ(Pane(), "") << "a clipboard without text empties the display";
}

TEST_F(DisplayPaneActionsTest, AClipboardHeldElsewhereChangesNothing) {
    w.TxtDisp2.setText("kept");
    w.clipboard.text = "before";
    // While another holder keeps the clipboard, Copy leaves its text and Paste leaves the pane.
    w.clipboard.held = true;
    w.mnuTxtCopy.Click();
    w.mnuPaste.Click();
    EXPECT_EQ(Pane(), "kept");
    EXPECT_EQ(w.clipboard.text, "before");
}

TEST_F(DisplayPaneActionsTest, CommentModeSwitchesLockAndSearchBoxAndIsNeverStored) {
    EXPECT_TRUE(w.TxtDisp2.locked());
    w.EnableAddComment.Click();
    EXPECT_TRUE(w.EnableAddComment.checked());
    EXPECT_FALSE(w.TxtSearch.enabled());
    EXPECT_FALSE(w.TxtDisp2.locked());
    w.EnableAddComment.Click();
    EXPECT_FALSE(w.EnableAddComment.checked());
    EXPECT_TRUE(w.TxtSearch.enabled());
    EXPECT_TRUE(w.TxtDisp2.locked());
    // Switching comment mode must not write the settings file.
    EXPECT_FALSE(std::filesystem::exists(folder / "MivraComm.ini"));
}

// In comment mode Enter is the pane's line break at the caret and finds
// nothing, so no received text is selected for the next key to replace; "FIND"
// still finds, and Enter finds again once comment mode is off.
TEST_F(DisplayPaneActionsTest, CommentModeEnterIsALineBreakNotAFind) {
    w.TxtDisp2.setText("OK abc\r\nOK def\r\n");
    w.TxtDisp2.setSelStart(6);
    w.TxtSearch.setText("ok");
    w.EnableAddComment.Click();

    // Position 6 is the first "\r". Enter inserts "\r\n" there, so the caret moves to 8 with
    // nothing selected and nothing beeps.
    w.TxtDisp2.keyDown(key::Enter);
    EXPECT_EQ(Pane(), "OK abc\r\n\r\nOK def\r\n");
    EXPECT_EQ(w.TxtDisp2.selStart(), 8u);
    EXPECT_EQ(w.TxtDisp2.selLength(), 0u);
    EXPECT_EQ(w.dialogs.beeps, 0);

    // FIND searches backwards from 8 and finds the "OK" at 0.
    w.mnuFIND.Click();
    EXPECT_EQ(w.TxtDisp2.selStart(), 0u);
    EXPECT_EQ(w.TxtDisp2.selLength(), 2u);

    w.EnableAddComment.Click();
    // With comment mode off, Enter from the end at 18 walks back to the "OK" at 10 and leaves the
    // text as it was.
    w.TxtDisp2.setSelStart(Pane().size());
    w.TxtDisp2.keyDown(key::Enter);
    EXPECT_EQ(w.TxtDisp2.selStart(), 10u);
    EXPECT_EQ(w.TxtDisp2.selLength(), 2u);
    EXPECT_EQ(Pane(), "OK abc\r\n\r\nOK def\r\n");
}

}  // namespace
}  // namespace tramlix::test
