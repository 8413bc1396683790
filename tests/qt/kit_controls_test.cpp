/*
 * Checks the kit widgets as the program logic sees them. Text is handed over as single bytes
 * rather than Qt strings, keys and buttons as Windows-style codes, and sizes and mouse positions
 * in twips. GotFocus must run only when the focus really enters. Focus is simulated by sending
 * focus events straight to the widget, and keys and clicks go through QTest, so most tests need no
 * shown window; only the setFocus test builds and activates one.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "qt/base/twips.h"
#include "qt/kit/kit_combo_box.h"
#include "qt/kit/kit_label.h"
#include "qt/kit/kit_menu.h"
#include "qt/kit/kit_panel.h"
#include "qt/kit/kit_text_box.h"

namespace tramlix::qt {
namespace {

// Sends the event straight to the widget, so only its handler sees a focus change.
void SendFocusIn(QWidget& widget, Qt::FocusReason reason) {
    QFocusEvent event(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(&widget, &event);
}

void SendFocusOut(QWidget& widget, Qt::FocusReason reason) {
    QFocusEvent event(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(&widget, &event);
}

// Focus that leaves and comes back for these reasons did not enter anew; any
// other leaving makes the next arrival an entry, whatever its reason.
struct FocusCase {
    Qt::FocusReason out;
    Qt::FocusReason in;
    // Whether arriving back with reason in, after leaving with reason out, counts as entering the
    // widget.
    bool entry;
};

// The first three pairs are a window or popup taking the focus away and giving it back, which is
// not an entry. The last shows that a widget given focus by Tab in an inactive window enters when
// the window activates.
constexpr FocusCase kFocusCases[] = {
    {Qt::ActiveWindowFocusReason, Qt::ActiveWindowFocusReason, false},  // a dialog closed
    {Qt::PopupFocusReason, Qt::PopupFocusReason, false},                // a menu closed
    {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, false},
    {Qt::TabFocusReason, Qt::MouseFocusReason, true},
    {Qt::MouseFocusReason, Qt::TabFocusReason, true},
    {Qt::OtherFocusReason, Qt::BacktabFocusReason, true},
    {Qt::MouseFocusReason, Qt::OtherFocusReason, true},
    // Given the focus while the window was inactive: it enters when the window activates.
    {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, true},
};

template <class Widget>
void ExpectGotFocusOnlyOnEntry() {
    // A new widget for each case, so no state carries over from the previous pair.
    for (const FocusCase& c : kFocusCases) {
        Widget widget;
        int got = 0;
        widget.GotFocus = [&] { ++got; };
        SendFocusOut(widget, c.out);
        SendFocusIn(widget, c.in);
        EXPECT_EQ(got, c.entry ? 1 : 0) << "out " << c.out << ", in " << c.in;
        // Leaving by mouse is not one of the returning reasons, so this second arrival is always
        // an entry and the count rises by exactly one.
        SendFocusOut(widget, Qt::MouseFocusReason);
        SendFocusIn(widget, Qt::MouseFocusReason);
        EXPECT_EQ(got, c.entry ? 2 : 1) << "the next entry after out " << c.out;
    }
}

TEST(KitComboBox, PickingAnItemCopiesItIntoTheText) {
    KitComboBox box;
    box.addItem("3");
    box.addItem("\xB0");  // one Windows-1252 byte
    box.setText("typed");
    // Choosing item 1 replaces the typed text with that item's single byte.
    box.setCurrentIndex(1);
    EXPECT_EQ(box.text(), "\xB0");
}

TEST(KitTextBox, TypingReplacesTheStoredBytes) {
    KitTextBox box;
    box.setText("AT\r\n");
    box.selectAll();
    // Selecting all first makes the typed x replace the whole text, CR LF included.
    QTest::keyClicks(&box, "x");
    box.insert(QString::fromUtf8("\xC3\xA9"));  // e acute, as if pasted: byte E9
    EXPECT_EQ(box.text(), "x\xE9");
    // Selects the one character after the x, which is the E9 byte.
    box.setSelection(1, 1);
    EXPECT_EQ(box.selText(), "\xE9");
    // With nothing selected, selText is empty.
    box.deselect();
    EXPECT_EQ(box.selText(), "");
}

TEST(KitTextBox, SelectionIsTheBytesOfTheSelectedCharacters) {
    // U+1F600 is one character of two UTF-16 units and has no byte.
    KitTextBox box;
    box.insert(QString::fromUtf8("a\U0001F600bc\U0001F600d"));
    // Each emoji, having no single byte, is stored as a question mark.
    ASSERT_EQ(box.text(), "a?bc?d");
    struct Case {
        int start, length;  // in UTF-16 units, as Qt counts
        const char* bytes;
    };
    // In units: a is 0, the first emoji 1 and 2, b 3, c 4, the second emoji 5 and 6, d 7. So 1+2
    // covers one emoji and gives one ?, and 5+3 gives ?d.
    for (const Case c : {Case{3, 2, "bc"}, Case{1, 2, "?"}, Case{0, 8, "a?bc?d"},
                         Case{5, 3, "?d"}, Case{7, 1, "d"}}) {
        box.setSelection(c.start, c.length);
        EXPECT_EQ(box.selText(), c.bytes) << c.start << "+" << c.length;
    }
}

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
    int shift;
};

// gtest uses this to print the parameter in failure messages.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "Qt key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt() << std::dec
         << " -> code " << c.code << " shift " << c.shift;
}

class KitTextBoxKeyDown : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KitTextBoxKeyDown, ReportsTheVirtualKeyCodeBeforeItsOwnEditing) {
    KitTextBox box;
    box.setText("abc");
    std::vector<std::pair<int, int>> seen;
    std::string textSeen;
    box.KeyDown = [&](int code, int shift) {
        seen.emplace_back(code, shift);
        // Read inside the handler, so it shows the text as it was before the key's own editing.
        textSeen = box.text();
    };
    // With modifiers, QTest presses the modifier keys first; they report too.
    QTest::keyClick(&box, GetParam().key, GetParam().modifiers);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::make_pair(GetParam().code, GetParam().shift));
    EXPECT_EQ(textSeen, "abc");
}

// The shifted ! reports the 1 key with Shift, and keypad 7 reports a different code from the
// top-row 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, KitTextBoxKeyDown,
    ::testing::Values(KeyCase{Qt::Key_Down, Qt::NoModifier, key::Down, 0},
                      KeyCase{Qt::Key_Up, Qt::NoModifier, key::Up, 0},
                      KeyCase{Qt::Key_Escape, Qt::NoModifier, key::Escape, 0},
                      KeyCase{Qt::Key_Delete, Qt::NoModifier, key::Delete, 0},
                      KeyCase{Qt::Key_Return, Qt::NoModifier, key::Enter, 0},
                      KeyCase{Qt::Key_Enter, Qt::KeypadModifier, key::Enter, 0},
                      KeyCase{Qt::Key_Backspace, Qt::NoModifier, key::Back, 0},
                      KeyCase{Qt::Key_A, Qt::ShiftModifier, 'A', shift_state::Shift},
                      KeyCase{Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, 'Z',
                              shift_state::Ctrl | shift_state::Alt},
                      KeyCase{Qt::Key_7, Qt::NoModifier, '7', 0},
                      KeyCase{Qt::Key_7, Qt::KeypadModifier, 103, 0},
                      KeyCase{Qt::Key_Exclam, Qt::ShiftModifier, '1', shift_state::Shift},
                      KeyCase{Qt::Key_Comma, Qt::NoModifier, 188, 0},
                      KeyCase{Qt::Key_F5, Qt::NoModifier, key::F1 + 4, 0}));

TEST(KitTextBox, HandlerTextChangesComeBeforeTheKeysOwnEffect) {
    KitTextBox box;
    box.setText("old");
    // Cursor at the end, with no selection.
    box.end(false);
    box.KeyDown = [&](int code, int) {
        if (code == key::Up) box.setText("sent\r\n");
        if (code == key::Delete) box.setText("");
    };
    // Whatever text the handler sets is what remains after the key is processed, for Up and for
    // Delete alike.
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.text(), "sent\r\n");
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "");
}

TEST(KitTextBox, GotFocusOnlyWhenTheFocusEntersIt) { ExpectGotFocusOnlyOnEntry<KitTextBox>(); }

TEST(KitTextBox, SetFocusRunsGotFocusInAnActiveWindow) {
    QWidget window;
    // Another widget holds the focus first, so the box's setFocus is a real change of focus.
    auto* other = new QLineEdit(&window);
    auto* box = new KitTextBox(&window);
    box->move(0, 30);
    window.show();
    window.activateWindow();
    // Focus-in events reach widgets only in an active window, so the test waits for activation
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    int got = 0;
    box->GotFocus = [&] {
        ++got;
        box->setText("");
    };
    box->setText("Hit 'ENTER' To Send");
    // Called through a TextBox pointer. GotFocus must run once within the call, and the text it
    // clears must already be empty when the call returns.
    static_cast<TextBox*>(box)->setFocus();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(box->text(), "");
}

TEST(KitPanel, KeepsItsHeightInTwips) {
    QWidget window;
    auto* panel = new KitPanel(&window);
    // 3735 by 375 twips. The panel's own height() is in twips, while QWidget::height() is in
    // pixels.
    panel->setGeometry(TwipsRect(2280, 0, 3735, 375, panel));
    panel->setHeight(375);
    for (int twips : {1815, 375, 1000}) {
        panel->setHeight(twips);
        EXPECT_EQ(panel->height(), twips);
        EXPECT_EQ(panel->QWidget::height(), TwipsToPixels(twips, panel));
        // Changing the height leaves the width at 3735 twips.
        EXPECT_EQ(panel->QWidget::width(), TwipsToPixels(3735, panel));
    }
}

TEST(KitPanel, TakesTheFocusAndRunsGotFocusOnlyWhenItEnters) {
    // StrongFocus lets the panel take the focus both by Tab and by click.
    EXPECT_EQ(KitPanel().focusPolicy(), Qt::StrongFocus);
    ExpectGotFocusOnlyOnEntry<KitPanel>();
}

TEST(KitLabel, SizesItselfToItsTextUnlessGivenASize) {
    KitLabel grows;
    grows.setCaption("Received: ");
    const int before = grows.width();
    grows.setCaption("Received: 1234567 bytes");
    EXPECT_EQ(grows.caption(), "Received: 1234567 bytes") << "the caption changes at once";
    // A flood of changes is shown at a screen's pace, the last one included.
    for (int n = 0; n < 1000; ++n) grows.setCaption("Received: " + std::to_string(n) + "0000 bytes");
    // The shown text catches up with the last caption, n = 999, within five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grows.text() == "Received: 9990000 bytes"; }, 5000));
    // The label has widened to fit the longer text.
    EXPECT_GT(grows.width(), before);

    KitLabel fixed;
    // A fixed place keeps the geometry whatever the caption, wraps words and leaves the background
    // unfilled.
    fixed.setFixedPlace(QRect(8, 32, 60, 40));
    fixed.setCaption("a long text that cannot fit in sixty pixels on one line");
    EXPECT_EQ(fixed.geometry(), QRect(8, 32, 60, 40));
    EXPECT_TRUE(fixed.wordWrap());
    EXPECT_FALSE(fixed.autoFillBackground());
}

TEST(KitLabel, KeepsAHugeCaptionWholeAndLaysOutOnlyWhatFits) {
    KitLabel fixed;
    fixed.setFixedPlace(QRect(0, 0, 60, 40));
    const std::string caption = "Total Bytes:3\r\n" + std::string(8 << 20, 'x');
    fixed.setCaption(caption);
    EXPECT_TRUE(fixed.caption() == caption) << "the logic reads back exactly what it wrote";
    EXPECT_TRUE(fixed.text().startsWith("Total Bytes:3\r\nxxx"));
    const auto shown = fixed.text().size();
    EXPECT_LT(shown, 1000) << "at most a character a pixel in each row that shows";
    // Grabbing paints the label, so this checks that painting a huge caption works.
    EXPECT_FALSE(fixed.grab().isNull());

    fixed.resize(120, 80);
    fixed.show();
    EXPECT_GT(fixed.text().size(), shown) << "more room shows more";

    KitLabel grows;
    grows.setCaption(caption);
    EXPECT_TRUE(grows.caption() == caption);
    // A label not given a place shows at most 4096 characters of the caption.
    EXPECT_LE(grows.text().size(), 4096);
}

TEST(KitPanel, KeepsAHugeCaptionWhole) {
    KitPanel status;
    status.resize(700, 25);
    const std::string caption = "Tramlix v3.0.0" + std::string(20, ' ') + std::string(8 << 20, 'A');
    // The whole 8 MiB caption comes back from caption(), and the panel still paints.
    status.setCaption(caption);
    EXPECT_TRUE(status.caption() == caption);
    EXPECT_FALSE(status.grab().isNull());
}

TEST(KitLabel, ReportsMouseEventsInTwips) {
    KitLabel label;
    label.setFixedPlace(QRect(0, 0, 100, 40));
    std::vector<std::vector<int>> downs;
    int moves = 0;
    int clicks = 0;
    label.MouseDown = [&](int button, int shift, int x, int y) {
        downs.push_back({button, shift, x, y});
    };
    label.MouseMove = [&] { ++moves; };
    label.Click = [&] { ++clicks; };
    // The right click with Shift gives a down but no Click; the left click gives both.
    QTest::mouseClick(&label, Qt::RightButton, Qt::ShiftModifier, QPoint(20, 10));
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 12), label.mapToGlobal(QPointF(30, 12)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &move);
    ASSERT_EQ(downs.size(), 2u);
    // Pixels to twips: 20 px times 1440, divided by the pixels in 1440 twips. At 96 pixels per
    // 1440 twips that is 300 twips, and y at 10 px is half of x, 150.
    const int x = TwipsToPixels(1440, &label) ? 20 * 1440 / TwipsToPixels(1440, &label) : 0;
    EXPECT_EQ(downs[0], (std::vector<int>{mouse_button::Right, shift_state::Shift, x, x / 2}));
    EXPECT_EQ(downs[1][0], mouse_button::Left);
    EXPECT_EQ(clicks, 1);  // the left button only
    // The one move event sent is counted once.
    EXPECT_EQ(moves, 1);
}

// The mark the menu shows is the logic's, whatever choosing the item does.
TEST(KitMenuItem, ChoosingItLeavesTheShownMarkAsTheLogicSetIt) {
    KitMenuItem item("Dual Port");
    // Triggering does not check the item, and a later trigger does not clear it; only setChecked
    // changes the mark.
    item.trigger();
    EXPECT_FALSE(item.isChecked());
    item.setChecked(true);
    item.trigger();
    EXPECT_TRUE(item.isChecked());
}

}  // namespace
}  // namespace tramlix::qt
