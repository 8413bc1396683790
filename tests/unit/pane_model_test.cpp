// The display pane's model: moves, selection, edits and rows, without drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pane_model/pane_model.h"

namespace tramlix {
namespace {

constexpr std::uint32_t kUnit = 4;  // every byte this wide: a half is a whole unit

// A model of `text`, laid out in rows of `columns` bytes.
PaneModel Laid(const std::string& text, std::uint64_t columns) {
    LineIndex::Advances even;
    even.fill(kUnit);
    PaneModel model;
    model.setText(text);
    model.restartLayout(even, columns * kUnit);
    model.finishLayout();
    return model;
}

std::vector<std::size_t> Rows(const PaneModel& model) {
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < model.rows().rowCount(); ++r) rows.push_back(model.rows().rowStart(r));
    return rows;
}

struct MoveCase {
    std::size_t from;
    PaneMotion motion;
    std::size_t to;
};

void ExpectMoves(PaneModel& model, const std::vector<MoveCase>& cases) {
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " motion " << static_cast<int>(c.motion));
        model.setSelStart(c.from);
        model.move(c.motion, false, 2);
        EXPECT_EQ(model.caret(), c.to);
        EXPECT_EQ(model.selLength(), 0u);
    }
}

// "ab\r\ncd-_eé f": a CR LF is one step; "-" and " " end a word, "_" and "é" don't.
TEST(PaneModel, CharacterAndWordSteps) {
    PaneModel model = Laid("ab\r\ncd-_e\xe9 f", 20);
    ExpectMoves(model, {
        {2, PaneMotion::NextChar, 4},
        {4, PaneMotion::PrevChar, 2},
        {3, PaneMotion::NextChar, 4},  // between CR and LF
        {3, PaneMotion::PrevChar, 2},
        {0, PaneMotion::PrevChar, 0},
        {12, PaneMotion::NextChar, 12},
        {0, PaneMotion::NextWord, 4},
        {4, PaneMotion::NextWord, 7},
        {7, PaneMotion::NextWord, 11},
        {11, PaneMotion::NextWord, 12},
        {11, PaneMotion::PrevWord, 7},
        {6, PaneMotion::PrevWord, 4},
        {4, PaneMotion::PrevWord, 0},
        {5, PaneMotion::TextStart, 0},
        {5, PaneMotion::TextEnd, 12},
    });
    model.setSelStart(0);
    model.move(PaneMotion::NextWord, true, 2);
    EXPECT_EQ(model.selText(), "ab\r\n");
}

// Rows 0 "abcdef\r\n", 1 "ab\r\n", 2 "abcdef\r\n", 3 "abcdef": from column 5,
// a short row puts the caret at its end, and the next row finds column 5 again.
TEST(PaneModel, RowAndPageMovesAimWhereTheyStarted) {
    PaneModel model = Laid("abcdef\r\nab\r\nabcdef\r\nabcdef", 10);
    ASSERT_EQ(Rows(model), (std::vector<std::size_t>{0, 8, 12, 20}));
    struct Step {
        PaneMotion motion;
        std::size_t caret;
    };
    const std::vector<std::vector<Step>> runs = {
        {{PaneMotion::NextRow, 10}, {PaneMotion::NextRow, 17}, {PaneMotion::NextRow, 25},
         {PaneMotion::NextRow, 25}, {PaneMotion::PrevRow, 17}, {PaneMotion::PrevRow, 10},
         {PaneMotion::PrevRow, 5}, {PaneMotion::PrevRow, 5}},
        {{PaneMotion::NextPage, 17}, {PaneMotion::NextPage, 25}, {PaneMotion::PrevPage, 10},
         {PaneMotion::PrevPage, 5}},
        // A move along the row sets a new aim.
        {{PaneMotion::NextRow, 10}, {PaneMotion::NextRow, 17}, {PaneMotion::PrevChar, 16},
         {PaneMotion::PrevRow, 10}, {PaneMotion::NextRow, 16}},
    };
    for (std::size_t run = 0; run < runs.size(); ++run) {
        model.setSelStart(5);
        for (std::size_t i = 0; i < runs[run].size(); ++i) {
            model.move(runs[run][i].motion, false, 2);
            EXPECT_EQ(model.caret(), runs[run][i].caret) << "run " << run << " step " << i;
        }
    }
    model.setSelStart(1);
    model.move(PaneMotion::NextRow, true, 2);
    EXPECT_EQ(model.selStart(), 1u);
    EXPECT_EQ(model.selText(), "bcdef\r\na");

    // A caret placed otherwise (select all, a word, an edit) sets a new aim too.
    model.setSelStart(5);
    model.move(PaneMotion::NextRow, false, 2);
    model.selectAll();
    model.move(PaneMotion::PrevRow, false, 2);
    EXPECT_EQ(model.caret(), 18u) << "aims at the end of the text, not at column 5";
}

// Rows "abc  " (wrapped after its blanks), "def\r\n", "abcde   " (blanks
// hanging past the edge), "fg": End stops before a row's line break and
// before the last blank of a wrapped row, where the caret still shows in it.
TEST(PaneModel, RowStartAndEndStayInTheRow) {
    PaneModel model = Laid("abc  def\r\nabcde   fg", 5);
    ASSERT_EQ(Rows(model), (std::vector<std::size_t>{0, 5, 10, 18}));
    ExpectMoves(model, {
        {1, PaneMotion::RowEnd, 4},
        {3, PaneMotion::RowStart, 0},
        {6, PaneMotion::RowEnd, 8},
        {8, PaneMotion::RowStart, 5},
        {11, PaneMotion::RowEnd, 17},
        {17, PaneMotion::RowStart, 10},
        {19, PaneMotion::RowEnd, 20},
        {20, PaneMotion::RowStart, 18},
    });
}

TEST(PaneModel, HitTestAndXCountTheAdvances) {
    PaneModel model = Laid("abcd\r\nxy", 10);
    ASSERT_EQ(Rows(model), (std::vector<std::size_t>{0, 6}));
    struct Case {
        std::size_t row;
        std::uint64_t x;
        bool nearest;
        std::size_t position;
    };
    const Case cases[] = {
        {0, 0, false, 0}, {0, 3, false, 0}, {0, 4, false, 1},   // the byte under x
        {0, 1, true, 0},  {0, 2, true, 1},  {0, 6, true, 2},    // the nearer side of it
        {0, 100, true, 4}, {0, 100, false, 4},                  // before the line break
        {1, 0, true, 6},  {1, 100, true, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.positionAtX(c.row, c.x, c.nearest), c.position)
            << "row " << c.row << " x " << c.x << " nearest " << c.nearest;
    EXPECT_EQ(model.xOf(3), 3 * kUnit);
    EXPECT_EQ(model.xOf(4), 4 * kUnit);
    EXPECT_EQ(model.xOf(7), 1 * kUnit);
}

TEST(PaneModel, SelectionsByCaretWordAndAll) {
    PaneModel model = Laid("ab_c, \xe9t\r\n", 20);
    model.setSelStart(5);
    model.moveCaret(2, true);  // backwards: the caret starts the selection
    EXPECT_EQ(model.caret(), 2u);
    EXPECT_EQ(model.selStart(), 2u);
    EXPECT_EQ(model.selText(), "_c,");
    model.moveCaret(7, true);
    EXPECT_EQ(model.selText(), " \xe9");
    model.selectAll();
    EXPECT_EQ(model.selText(), "ab_c, \xe9t\r\n");
    EXPECT_EQ(model.caret(), 10u);

    struct Case {
        std::size_t at;
        const char* word;
        std::size_t caret;
    };
    const Case words[] = {
        {1, "ab_c", 4}, {0, "ab_c", 4}, {4, ",", 5}, {6, "\xe9t", 8}, {8, "\r", 9},
        {10, "", 10}, {99, "", 10},
    };
    for (const Case& c : words) {
        model.selectWordAt(c.at);
        EXPECT_EQ(model.selText(), c.word) << "at " << c.at;
        EXPECT_EQ(model.caret(), c.caret) << "at " << c.at;
    }
}

struct EditCase {
    const char* name;
    std::string text;
    std::size_t selStart, selLength;
    bool locked;
    std::function<std::optional<bool>(PaneModel&)> edit;
    std::optional<bool> done;  // what the edit answers; nothing for one that answers nothing
    std::string want;
    std::size_t caret;
};

bool Type(PaneModel& m, const char* bytes) { return m.type(bytes); }

TEST(PaneModel, EditsReplaceTheSelectionOnlyWhenUnlocked) {
    const auto typeXy = [](PaneModel& m) { return Type(m, "xy"); };
    const auto enter = [](PaneModel& m) { return m.enter(); };
    const auto back = [](PaneModel& m) { return m.backspace(); };
    const auto del = [](PaneModel& m) { return m.deleteForward(); };
    const auto paste = [](PaneModel& m) { m.paste("pq"); return std::optional<bool>(); };
    const auto program = [](PaneModel& m) { m.replaceSelection("Z"); return std::optional<bool>(); };
    const EditCase cases[] = {
        {"TypeAtCaret", "ab", 1, 0, false, typeXy, true, "axyb", 3},
        {"TypeOverSelection", "abcd", 1, 2, false, typeXy, true, "axyd", 3},
        {"EnterPutsCrLf", "ab", 1, 0, false, enter, true, "a\r\nb", 3},
        {"EnterOverSelection", "abc", 0, 3, false, enter, true, "\r\n", 2},
        {"BackspaceTakesCrLfWhole", "a\r\nb", 3, 0, false, back, true, "ab", 1},
        {"BackspaceAtStart", "ab", 0, 0, false, back, true, "ab", 0},
        {"BackspaceTakesSelection", "abcd", 1, 2, false, back, true, "ad", 1},
        {"DeleteTakesCrLfWhole", "a\r\nb", 1, 0, false, del, true, "ab", 1},
        {"DeleteBetweenCrAndLf", "a\r\nb", 2, 0, false, del, true, "a\rb", 2},
        {"DeleteAtEnd", "ab", 2, 0, false, del, true, "ab", 2},
        {"PasteOverSelection", "abc", 1, 1, false, paste, std::nullopt, "apqc", 3},
        {"LockedTypeDoesNothing", "abcd", 1, 2, true, typeXy, false, "abcd", 3},
        {"LockedEnterDoesNothing", "ab", 1, 0, true, enter, false, "ab", 1},
        {"LockedBackspaceDoesNothing", "ab", 1, 0, true, back, false, "ab", 1},
        {"LockedDeleteDoesNothing", "ab", 1, 0, true, del, false, "ab", 1},
        {"LockedPasteDoesNothing", "abc", 1, 1, true, paste, std::nullopt, "abc", 2},
        {"ProgramReplacesWhileLocked", "abc", 0, 1, true, program, std::nullopt, "Zbc", 1},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaneModel model = Laid(c.text, 20);
        model.setLocked(c.locked);
        model.setSelStart(c.selStart);
        model.setSelLength(c.selLength);
        EXPECT_EQ(c.edit(model), c.done);
        EXPECT_EQ(model.text(), c.want);
        EXPECT_EQ(model.caret(), c.caret);
        if (c.done != false && !c.locked) {
            EXPECT_EQ(model.selLength(), 0u);
        }
    }
}

// After every edit the rows are those of the new text laid out from scratch:
// lines that wrap anew, CR and LF meeting and parting, blanks hanging.
TEST(PaneModel, RowsFollowEveryEdit) {
    PaneModel model = Laid("abc def ghi\r\njkl", 6);
    model.setLocked(false);
    const std::vector<std::function<void()>> edits = {
        [&] { model.setSelStart(3); model.type("XYZ "); },
        [&] { model.setSelStart(17); model.backspace(); },  // a CR LF goes
        [&] { model.enter(); },
        [&] { model.setSelStart(2); model.deleteForward(); },
        [&] { model.append("\r"); },
        [&] { model.append("\nmno pqr stu"); },  // completes a CR LF
        [&] { model.setSelStart(0); model.setSelLength(9); model.paste("  "); },
        [&] { model.selectAll(); model.type("x"); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]();
        EXPECT_EQ(Rows(model), Rows(Laid(std::string(model.text()), 6))) << "after edit " << i;
    }
}

// A new text waits for a geometry; then it is laid out a part at a time, and
// what changes meanwhile is in its rows when it is complete.
TEST(PaneModel, RowsAreLaidOutAPartAtATime) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + "\r\n";
    LineIndex::Advances even;
    even.fill(kUnit);
    PaneModel model;
    EXPECT_TRUE(model.rowsStale());
    model.setText(text);
    model.append("more\r\n");  // nothing to follow yet
    EXPECT_TRUE(model.rowsStale());
    model.restartLayout(even, 8 * kUnit);
    EXPECT_FALSE(model.rowsStale());
    EXPECT_FALSE(model.layOutMore(1000));
    EXPECT_FALSE(model.rows().laidOut(40000));
    model.setLocked(false);
    model.setSelStart(3);
    model.type("\r\n");
    model.append("tail");
    model.layOutTo(40000, 0);
    EXPECT_TRUE(model.rows().laidOut(40000));
    model.finishLayout();
    EXPECT_TRUE(model.rows().complete());
    EXPECT_EQ(Rows(model), Rows(Laid(std::string(model.text()), 8)));

    model.markRowsStale(70);
    EXPECT_TRUE(model.rowsStale());
    EXPECT_EQ(model.staleTop(), 70u);
    model.setSelStart(90);
    model.setText("new");
    EXPECT_EQ(model.staleTop(), 0u);
    EXPECT_EQ(model.caret(), 0u);
    EXPECT_EQ(model.selLength(), 0u);
}

}  // namespace
}  // namespace tramlix
