// What the logic relies on of the display pane, checked on the fake and on
// the real widget alike.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/keys.h"
#include "qt/display_pane/display_pane_widget.h"
#include "tests/fakes/fake_display_pane.h"

namespace tramlix {
namespace {

// Typed on the pane classes themselves: the fake and the widget each stand for the DisplayPane the
// logic uses.
template <typename Pane>
class DisplayPaneContract : public ::testing::Test {
protected:
    // The user presses Enter in the pane.
    void PressEnter() {
        // The fake takes the key code directly; the widget gets a real Return key press.
        if constexpr (std::is_same_v<Pane, test::FakeDisplayPane>) {
            pane.keyDown(key::Enter);
        } else {
            QTest::keyClick(&pane, Qt::Key_Return);
        }
    }

    Pane pane;
};

using Panes = ::testing::Types<test::FakeDisplayPane, qt::DisplayPaneWidget>;

struct PaneNames {
    template <typename Pane>
    static std::string GetName(int) {
        // Test names read Fake or Widget instead of type indices.
        return std::is_same_v<Pane, test::FakeDisplayPane> ? "Fake" : "Widget";
    }
};
TYPED_TEST_SUITE(DisplayPaneContract, Panes, PaneNames);

TYPED_TEST(DisplayPaneContract, StartsEmptyAndLocked) {
    EXPECT_EQ(this->pane.text(), "");
    EXPECT_EQ(this->pane.selStart(), 0u);
    EXPECT_EQ(this->pane.selLength(), 0u);
    EXPECT_TRUE(this->pane.locked());
}

TYPED_TEST(DisplayPaneContract, WritesReplaceAndAppendsAddEvenWhileLocked) {
    DisplayPane& pane = this->pane;
    pane.setText("first\r\n");
    pane.setText("ab");
    pane.append("c\r");
    pane.append("");
    // Three bytes, newline, NUL and 0xff, given with an explicit length so the NUL is kept; the
    // result is 7 bytes.
    pane.append(std::string("\n\0\xff", 3));
    EXPECT_EQ(pane.text(), std::string("abc\r\n\0\xff", 7));
    EXPECT_TRUE(pane.locked());
}

TYPED_TEST(DisplayPaneContract, AppendKeepsTheSelectionAndWriteResetsIt) {
    DisplayPane& pane = this->pane;
    pane.setText("abcdef");
    pane.setSelStart(2);
    pane.setSelLength(3);
    // The selection from 2 to 5 still reads "cde" after the append; only setText sets it back to 0
    // and 0.
    pane.append("gh");
    EXPECT_EQ(pane.selText(), "cde");
    pane.setText("xy");
    EXPECT_EQ(pane.selStart(), 0u);
    EXPECT_EQ(pane.selLength(), 0u);
    EXPECT_EQ(pane.selText(), "");
}

TYPED_TEST(DisplayPaneContract, ATextBuiltInGrowableMemoryReplacesAllOfIt) {
    DisplayPane& pane = this->pane;
    pane.setText("abcdef");
    pane.setSelStart(2);
    pane.setSelLength(3);
    TextBuffer built;
    // The buffer is built with spare room and then moved into the pane, which must reset the
    // selection just as a string does.
    built.reserve(64);
    built.append("xy\r\n");
    built.append(std::string("z\0", 2));
    pane.setText(std::move(built));
    EXPECT_EQ(pane.text(), std::string("xy\r\nz\0", 6));
    EXPECT_EQ(pane.selStart(), 0u);
    EXPECT_EQ(pane.selLength(), 0u);
    pane.setSelStart(1);
    pane.setSelLength(2);
    // Appending after a moved-in buffer keeps the selection, as it does with a string.
    pane.append("w");
    EXPECT_EQ(pane.selText(), "y\r");
    EXPECT_EQ(pane.text(), std::string("xy\r\nz\0w", 7));
    // An empty buffer clears the text and the caret; a plain string after it still works.
    pane.setText(TextBuffer());
    EXPECT_EQ(pane.text(), "");
    EXPECT_EQ(pane.selStart(), 0u);
    pane.setText("s");
    EXPECT_EQ(pane.text(), "s");
}

// One row of kSelections: the requested caret and length, then what the pane must report after
// clamping.
struct SelectionCase {
    std::size_t start;
    std::size_t length;
    std::size_t wantStart;
    std::size_t wantLength;
    const char* wantText;
};

// Text "a\r\nbc": the CR LF counts as two positions.
constexpr SelectionCase kSelections[] = {
    {0, 0, 0, 0, ""},
    {0, 1, 0, 1, "a"},
    {1, 2, 1, 2, "\r\n"},
    {2, 2, 2, 2, "\nb"},
    {3, 99, 3, 2, "bc"},      // length clamped to the text
    {5, 1, 5, 0, ""},         // at the end: nothing to select
    {99, 1, 5, 0, ""},        // start clamped to the end
    {0, 5, 0, 5, "a\r\nbc"},
};

TYPED_TEST(DisplayPaneContract, CaretAndSelectionCountBytesAndClamp) {
    DisplayPane& pane = this->pane;
    pane.setText("a\r\nbc");
    for (const SelectionCase& c : kSelections) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        // Each case starts by placing the caret, which also drops the previous case's selection.
        pane.setSelStart(c.start);
        EXPECT_EQ(pane.selLength(), 0u);  // placing the caret empties the selection
        pane.setSelLength(c.length);
        // With the five-byte text, start 99 clamps to 5, and length 99 from 3 clamps to 2.
        EXPECT_EQ(pane.selStart(), c.wantStart);
        EXPECT_EQ(pane.selLength(), c.wantLength);
        EXPECT_EQ(pane.selText(), c.wantText);
    }
}

TYPED_TEST(DisplayPaneContract, LockSwitchesBothWays) {
    this->pane.setLocked(false);
    EXPECT_FALSE(this->pane.locked());
    this->pane.setLocked(true);
    EXPECT_TRUE(this->pane.locked());
}

TYPED_TEST(DisplayPaneContract, UnlockedEnterReplacesTheSelectionUnlessKeyDownKeepsTheKey) {
    DisplayPane& pane = this->pane;
    pane.setText("abcdef");
    pane.setSelStart(1);
    pane.setSelLength(2);
    std::vector<int> heard;
    // keyCode is taken by reference; setting it to 0 keeps the pane from acting on the key.
    pane.events.KeyDown = [&](int& keyCode, int) {
        heard.push_back(keyCode);
        if (pane.selLength() > 0) keyCode = 0;
    };
    // While locked, the handler hears Enter but the text stays.
    this->PressEnter();
    EXPECT_EQ(pane.text(), "abcdef") << "locked";
    pane.setLocked(false);
    this->PressEnter();
    EXPECT_EQ(pane.text(), "abcdef") << "kept from the pane";
    EXPECT_EQ(pane.selText(), "bc");

    // Placing the caret empties the selection, so the handler lets Enter through: CR LF goes in at
    // 3 and the caret moves to 5.
    pane.setSelStart(3);
    this->PressEnter();
    EXPECT_EQ(pane.text(), "abc\r\ndef");
    EXPECT_EQ(pane.selStart(), 5u);
    // Three presses, each one heard, including the one the pane ignored while locked.
    EXPECT_EQ(heard, std::vector<int>(3, key::Enter));

    pane.setSelStart(1);
    pane.setSelLength(2);
    // With no handler, Enter replaces the selected "bc" with CR LF.
    pane.events.KeyDown = nullptr;
    this->PressEnter();
    EXPECT_EQ(pane.text(), "a\r\n\r\ndef") << "the selection replaced";
}

}  // namespace
}  // namespace tramlix
