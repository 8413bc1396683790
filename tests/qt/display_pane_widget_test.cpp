// The real display pane, offscreen: what a user does with it and what the
// handlers hear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "qt/base/twips.h"
#include "qt/display_pane/display_pane_widget.h"
#include "qt/kit/kit_events.h"

namespace tramlix::qt {
namespace {

class DisplayPaneWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        pane.resize(400, 200);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&pane, k, mods);
    }
    void type(const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &pane, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    int rowHeight() const {
        return static_cast<int>(std::ceil(QFontMetricsF(pane.paneFont()).lineSpacing()));
    }
    // The middle of row `row` in view, `x` pixels in.
    QPoint rowPoint(int row, int x = 1) const { return {x, rowHeight() * row + rowHeight() / 2}; }

    DisplayPaneWidget pane;
};

TEST_F(DisplayPaneWidgetTest, TypingEditsOnlyWhenUnlocked) {
    pane.setText("ab\r\ncd");
    pane.setSelStart(2);
    type("x");
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    EXPECT_EQ(pane.text(), "ab\r\ncd");

    pane.setLocked(false);
    pane.setSelStart(4);
    key(Qt::Key_Backspace);  // the whole CR LF
    EXPECT_EQ(pane.text(), "abcd");
    type(QString::fromUtf8("x\u00e9\u20ac\u0436"));  // é and € have bytes, ж has none
    EXPECT_EQ(pane.text(), "abx\xe9\x80?cd");
    key(Qt::Key_Delete);
    key(Qt::Key_Enter);
    EXPECT_EQ(pane.text(), "abx\xe9\x80?\r\nd");
    EXPECT_EQ(pane.selStart(), 8u);
    pane.setSelStart(0);
    pane.setSelLength(3);
    type("Z");  // replaces the selection
    EXPECT_EQ(pane.text(), "Z\xe9\x80?\r\nd");
}

TEST_F(DisplayPaneWidgetTest, KeysMoveAndExtendTheCaret) {
    struct Case {
        std::size_t from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::size_t start, length;
    };
    pane.setText("abc\r\ndef");
    const Case cases[] = {
        {3, Qt::Key_Right, Qt::NoModifier, 5, 0},  // over the CR LF at once
        {5, Qt::Key_Left, Qt::NoModifier, 3, 0},
        {1, Qt::Key_End, Qt::NoModifier, 3, 0},
        {2, Qt::Key_Home, Qt::NoModifier, 0, 0},
        {1, Qt::Key_End, Qt::ControlModifier, 8, 0},
        {7, Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {1, Qt::Key_Down, Qt::NoModifier, 6, 0},
        {7, Qt::Key_Up, Qt::NoModifier, 2, 0},
        {0, Qt::Key_Right, Qt::ShiftModifier, 0, 1},
        {6, Qt::Key_End, Qt::ShiftModifier, 6, 2},
        {6, Qt::Key_Home, Qt::ShiftModifier, 5, 1},
        {2, Qt::Key_Down, Qt::ShiftModifier, 2, 5},
        {0, Qt::Key_A, Qt::ControlModifier, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
        pane.setSelStart(c.from);
        key(c.key, c.mods);
        EXPECT_EQ(pane.selStart(), c.start);
        EXPECT_EQ(pane.selLength(), c.length);
    }
}

TEST_F(DisplayPaneWidgetTest, PageKeysAndTheWheelScroll) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line\r\n";
    pane.setText(text);
    QScrollBar* bar = pane.verticalScrollBar();
    key(Qt::Key_PageDown);
    const int page = bar->pageStep();
    EXPECT_GT(page, 1);
    EXPECT_EQ(bar->value(), page);
    EXPECT_EQ(pane.selStart(), static_cast<std::size_t>(page) * 6);
    key(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);

    const QPointF at(10, 10);
    QWheelEvent down(at, pane.viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pane.viewport(), &down);
    EXPECT_EQ(bar->value(), QApplication::wheelScrollLines());
}

TEST_F(DisplayPaneWidgetTest, KeyDownHearsWindowsCodesBeforeThePaneActs) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code, shift;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, key::Enter, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, key::Enter, 0},
        {Qt::Key_Escape, Qt::NoModifier, key::Escape, 0},
        {Qt::Key_Up, Qt::NoModifier, key::Up, 0},
        {Qt::Key_Down, Qt::ShiftModifier, key::Down, 1},
        {Qt::Key_Left, Qt::NoModifier, key::Left, 0},
        {Qt::Key_Right, Qt::ControlModifier, key::Right, 2},
        {Qt::Key_Delete, Qt::NoModifier, key::Delete, 0},
        {Qt::Key_Backspace, Qt::NoModifier, key::Back, 0},
        {Qt::Key_PageUp, Qt::NoModifier, key::PageUp, 0},
        {Qt::Key_PageDown, Qt::NoModifier, key::PageDown, 0},
        {Qt::Key_Home, Qt::NoModifier, key::Home, 0},
        {Qt::Key_End, Qt::NoModifier, key::End, 0},
        {Qt::Key_A, Qt::ShiftModifier, 65, 1},
        {Qt::Key_Z, Qt::ControlModifier, 90, 2},
        {Qt::Key_X, Qt::AltModifier, 88, 4},
        {Qt::Key_0, Qt::NoModifier, 48, 0},
        {Qt::Key_9, Qt::NoModifier, 57, 0},
        {Qt::Key_F1, Qt::NoModifier, key::F1, 0},
        {Qt::Key_F12, Qt::NoModifier, key::F1 + 11, 0},
    };
    std::vector<std::pair<int, int>> heard;
    pane.events.KeyDown = [&](int code, int shift) { heard.emplace_back(code, shift); };
    for (const Case& c : cases) {
        heard.clear();
        key(c.key, c.mods);  // a modifier's own press comes first, as on Windows
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), std::make_pair(c.code, c.shift)) << "key " << c.key;
    }

    // Enter in an unlocked pane: the handler sees the text before the line break goes in.
    pane.setLocked(false);
    pane.setText("ab");
    pane.setSelStart(2);
    std::string seen;
    pane.events.KeyDown = [&](int, int) { seen = pane.text(); };
    key(Qt::Key_Return);
    EXPECT_EQ(seen, "ab");
    EXPECT_EQ(pane.text(), "ab\r\n");

    // A handler that clears the pane (as Esc does) leaves the pane's own handling sound.
    pane.events.KeyDown = [&](int, int) { pane.setText(""); };
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    EXPECT_EQ(pane.text(), "");
    EXPECT_EQ(pane.selStart(), 0u);
}

TEST_F(DisplayPaneWidgetTest, MouseSelectsAndReportsPressAndClick) {
    pane.setText("hello world\r\nsecond line\r\nthird");
    QWidget* view = pane.viewport();
    std::vector<int> pressed;
    std::vector<std::size_t> clickedAt;
    pane.events.MouseDown = [&](int button, int, int, int) { pressed.push_back(button); };
    pane.events.Click = [&] { clickedAt.push_back(pane.selStart()); };

    QTest::mousePress(view, Qt::LeftButton, {}, rowPoint(0));
    QTest::mouseMove(view, rowPoint(1));
    QTest::mouseRelease(view, Qt::LeftButton, {}, rowPoint(1));
    EXPECT_EQ(pane.selText(), "hello world\r\n");
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_EQ(clickedAt, std::vector<std::size_t>{0});

    QTest::mouseClick(view, Qt::LeftButton, {}, rowPoint(1));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, rowPoint(2));
    EXPECT_EQ(pane.selText(), "second line\r\n");
    EXPECT_EQ(clickedAt, (std::vector<std::size_t>{0, 13, 13}));

    QTest::mouseDClick(view, Qt::LeftButton, {}, rowPoint(1, 3));
    EXPECT_EQ(pane.selText(), "second");

    // The right button is heard but leaves the selection alone.
    pressed.clear();
    clickedAt.clear();
    QTest::mouseClick(view, Qt::RightButton, {}, rowPoint(2));
    QTest::mouseClick(view, Qt::MiddleButton, {}, rowPoint(2));
    EXPECT_EQ(pressed, (std::vector<int>{2, 4}));
    EXPECT_TRUE(clickedAt.empty());

    int x = -1, y = -1;
    pane.events.MouseDown = [&](int, int, int atX, int atY) { x = atX, y = atY; };
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(96, 48));
    EXPECT_EQ(x, qt::PixelsToTwips(96, view)) << "positions in twips, like every control's";
    EXPECT_EQ(y, qt::PixelsToTwips(48, view));
    EXPECT_EQ(pane.selText(), "second");
}

// A double-click reaches a widget as press, release, double-click, release. The
// first release is the click; the second click's release adds none, so what
// the click converted (the word around the caret) is not overwritten by a
// click at the start of the word the double-click selected.
TEST_F(DisplayPaneWidgetTest, DoubleClickSelectsTheWordAndClicksOnlyOnce) {
    pane.setText("hello world\r\nsecond line");
    QWidget* view = pane.viewport();
    std::vector<std::size_t> clickedAt;
    pane.events.Click = [&] { clickedAt.push_back(pane.selStart()); };
    // Between "sec" and "ond", in whatever font the pane has.
    const int x = kTextMargin + qRound(QFontMetricsF(pane.paneFont()).horizontalAdvance("sec"));
    const QPoint inSecond = rowPoint(1, x);
    QTest::mousePress(view, Qt::LeftButton, {}, inSecond);
    QTest::mouseRelease(view, Qt::LeftButton, {}, inSecond);
    ASSERT_EQ(clickedAt, std::vector<std::size_t>{16}) << "the caret inside the word";
    QTest::mouseDClick(view, Qt::LeftButton, {}, inSecond);
    QTest::mouseRelease(view, Qt::LeftButton, {}, inSecond);
    EXPECT_EQ(pane.selText(), "second");
    EXPECT_EQ(clickedAt.size(), 1u);

    // The next click is a click again.
    QTest::mouseClick(view, Qt::LeftButton, {}, rowPoint(0));
    EXPECT_EQ(clickedAt.size(), 2u);
}

TEST_F(DisplayPaneWidgetTest, CopyTakesTheSelectionAndPasteNeedsUnlock) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    pane.setText("\x80 5\r\nx");
    pane.setSelStart(0);
    pane.setSelLength(5);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QString::fromUtf8("\u20ac 5\r\n"));

    clipboard->setText(QString::fromUtf8("\u00e9\u0436"));
    pane.setSelStart(6);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pane.text(), "\x80 5\r\nx");
    pane.setLocked(false);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pane.text(), "\x80 5\r\nx\xe9?");
}

TEST_F(DisplayPaneWidgetTest, LongLinesWrapAtThePaneWidth) {
    pane.setText(std::string(2000, 'x'));
    const qreal width = QFontMetricsF(pane.paneFont()).horizontalAdvance(QLatin1Char('x'));
    const double perRow = (pane.viewport()->width() - 4) / width;
    EXPECT_NEAR(static_cast<double>(pane.rowCount()), 2000 / perRow, 1.5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.verticalScrollBar()->maximum() > 0; }, 5000));

    const std::size_t wide = pane.rowCount();
    pane.resize(200, 200);
    EXPECT_GT(pane.rowCount(), wide);
    pane.setText(std::string(20, 'x'));
    EXPECT_EQ(pane.rowCount(), 1u);
}

// Whatever the font: rows of received hex and of words end after blanks, so
// End stops before the last of them, with whole pairs or words on the row; a
// click past the row's end goes there too, and the next row starts right after
// it with the next pair or word.
TEST_F(DisplayPaneWidgetTest, RowsWrapAfterBlanksAndEndStaysInTheRow) {
    std::string hex, words;
    for (int i = 0; i < 300; ++i) {
        hex += " " + std::string(1, "0123456789ABCDEF"[i % 16]) + "A";
        words += std::string(static_cast<std::size_t>(1 + i % 7), 'w') + (i % 5 == 0 ? "  " : " ");
    }
    for (const std::string& text : {hex, words}) {
        pane.setText(text);
        ASSERT_GT(pane.rowCount(), 3u);
        std::size_t start = 0;
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row << " of '" << text.substr(0, 12) << "'");
            pane.setSelStart(start);
            key(Qt::Key_End);
            const std::size_t end = pane.selStart();
            ASSERT_GT(end, start);
            ASSERT_LT(end + 1, text.size());
            EXPECT_EQ(text[end], ' ');
            EXPECT_NE(text[end + 1], ' ');
            key(Qt::Key_Home);
            EXPECT_EQ(pane.selStart(), start) << "End left the row";
            QTest::mouseClick(pane.viewport(), Qt::LeftButton, {},
                              rowPoint(row, pane.viewport()->width() - 1));
            EXPECT_EQ(pane.selStart(), end);
            // The next row starts after the hanging blanks.
            pane.setSelStart(end);
            key(Qt::Key_Down);
            key(Qt::Key_Home);
            start = pane.selStart();
            EXPECT_EQ(start, end + 1);
        }
    }
}

TEST_F(DisplayPaneWidgetTest, CaretAtTheEndOfABigTextShowsTheEnd) {
    std::string line(69, 'a');
    line += "\r\n";
    std::string chunk;
    while (chunk.size() < 4096) chunk += line;
    for (std::size_t total = 0; total < (32u << 20); total += chunk.size()) pane.append(chunk);
    pane.setSelStart(pane.text().size());
    QScrollBar* bar = pane.verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bar->maximum() > 400000 && bar->value() == bar->maximum(); }, 10000));
}

// A big new text is laid out between the event loop's turns. Whatever it has
// reached: appends made meanwhile are in its rows, the caret put at the end
// shows the end, and a key moves from where the caret stands.
TEST_F(DisplayPaneWidgetTest, ABigNewTextTakesAppendsCaretAndKeysWhileLaidOut) {
    pane.setFontName("Courier New");
    std::string line(69, 'h');
    line += "\r\n";
    std::string text;
    while (text.size() < (std::size_t{24} << 20)) text += line;
    pane.setText(text);
    QCoreApplication::processEvents();
    for (int i = 0; i < 50; ++i) {
        pane.append("tail\r\n");
        pane.setSelStart(pane.text().size());
        QCoreApplication::processEvents();
    }
    QScrollBar* bar = pane.verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pane.layingOut() && bar->value() == bar->maximum(); }, 20000));

    DisplayPaneWidget whole;  // the same text laid out at once
    whole.resize(pane.size());
    whole.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&whole));
    whole.setFontName("Courier New");
    whole.setText(std::string(pane.text()));
    EXPECT_EQ(pane.rowCount(), whole.rowCount());
    EXPECT_GT(pane.rowCount(), text.size() / line.size());

    pane.setText(text + text + text + "tail\r\n");
    pane.setSelStart(pane.text().size());
    key(Qt::Key_Up);  // the rows down to the caret are laid out for it
    EXPECT_EQ(pane.selStart(), pane.text().size() - 6);
}

// A text built in growable memory is taken as it is: no byte moves, neither
// when it is handed over nor when what follows it fits its room; its rows are
// those of the same text given as a string.
TEST_F(DisplayPaneWidgetTest, ATextBuiltInGrowableMemoryIsTakenAndGrownInPlace) {
    std::string line(69, 'h');
    line += "\r\n";
    const std::size_t lines = (std::size_t{12} << 20) / line.size();
    TextBuffer built;
    built.reserve(lines * line.size() + 4096);
    for (std::size_t i = 0; i < lines; ++i) built.append(line);
    const char* bytes = built.view().data();
    pane.setText(std::move(built));
    EXPECT_EQ(pane.text().data(), bytes);
    for (int i = 0; i < 50; ++i) {
        pane.append("tail\r\n");
        pane.setSelStart(pane.text().size());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pane.text().data(), bytes);
    EXPECT_EQ(pane.text().size(), lines * line.size() + 50 * 6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pane.layingOut(); }, 20000));

    DisplayPaneWidget whole;
    whole.resize(pane.size());
    whole.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&whole));
    whole.setText(std::string(pane.text()));
    EXPECT_EQ(pane.rowCount(), whole.rowCount());
    EXPECT_GT(pane.rowCount(), lines + 50);
}

TEST_F(DisplayPaneWidgetTest, FontNamesPickTheirKindAndSizeApplies) {
    pane.setSelFontSize(12);
    // Whatever the machine calls these families, the kinds hold.
    pane.setFontName("Courier New");
    EXPECT_TRUE(QFontInfo(pane.paneFont()).fixedPitch()) << QFontInfo(pane.paneFont()).family().toStdString();
    EXPECT_EQ(pane.paneFont().pointSizeF(), 12.0);
    pane.setFontName("MS Sans Serif");
    EXPECT_FALSE(QFontInfo(pane.paneFont()).fixedPitch()) << QFontInfo(pane.paneFont()).family().toStdString();
    EXPECT_EQ(pane.paneFont().pointSizeF(), 12.0);
}

// A flood of appends repaints a few times, not once per append: the appends
// come faster than any refresh interval (the events they post are delivered
// between them, the timers are not), and the pane shows them afterwards.
TEST_F(DisplayPaneWidgetTest, RepaintsOfAFloodAreCoalesced) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    pane.viewport()->installEventFilter(&counter);
    const int appends = 400;
    for (int i = 0; i < appends; ++i) {
        pane.append("data\r\n");
        pane.setSelStart(pane.text().size());
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10000));
    EXPECT_LT(counter.paints, appends / 4);
}

}  // namespace
}  // namespace tramlix::qt
