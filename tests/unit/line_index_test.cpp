#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "pane_model/line_index.h"
#include "pane_model/row_starts.h"

namespace tramlix {
namespace {

std::vector<std::size_t> Rows(const LineIndex& index) {
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < index.rowCount(); ++r) rows.push_back(index.rowStart(r));
    return rows;
}

LineIndex::Advances Even(std::uint32_t width) {
    LineIndex::Advances a;
    a.fill(width);
    return a;
}

// 'W' is three units wide, everything else one.
LineIndex::Advances Uneven() {
    LineIndex::Advances a = Even(1);
    a['W'] = 3;
    return a;
}

struct RowsCase {
    const char* name;
    std::string text;
    LineIndex::Advances advances;
    std::uint64_t width;
    std::vector<std::size_t> rows;
};

// GoogleTest would otherwise print the raw bytes of each case, padding included.
void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.name; }

class LineIndexRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(LineIndexRows, StartWhereLinesBreakAndWrap) {
    const RowsCase& c = GetParam();
    LineIndex index;
    index.setGeometry(c.advances, c.width);
    index.rebuild(c.text);
    EXPECT_EQ(Rows(index), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineIndexRows,
    ::testing::Values(
        RowsCase{"Empty", "", Even(1), 4, {0}},
        RowsCase{"EachBreakKind", "a\r\nb\rc\nd", Even(1), 4, {0, 3, 5, 7}},
        RowsCase{"BreakAtEndLeavesEmptyRow", "ab\r\n", Even(1), 4, {0, 4}},
        RowsCase{"TwoBreaksMakeEmptyRow", "a\n\nb", Even(1), 4, {0, 2, 3}},
        RowsCase{"LfCrIsTwoBreaks", "a\n\rb", Even(1), 4, {0, 2, 3}},
        RowsCase{"WrapsByColumns", "abcdefghij", Even(1), 4, {0, 4, 8}},
        RowsCase{"BreakAfterFullRowStaysOnIt", "abcd\r\nef", Even(1), 4, {0, 6}},
        RowsCase{"FullLastRowThenBreak", "abcd\n", Even(1), 4, {0, 5}},
        RowsCase{"WrapsByWidth", "aWaWa", Uneven(), 4, {0, 2, 4}},
        RowsCase{"WiderThanRowStillTakesOne", "WWW", Uneven(), 2, {0, 1, 2}},
        RowsCase{"ZeroWidthNeverWraps", "abcdefgh", Even(0), 4, {0}},
        RowsCase{"HexPairsStayWhole", " 0A 4F 41 42", Even(1), 5, {0, 4, 10}},
        RowsCase{"WordsMoveWholeByWidth", "a W a", Uneven(), 4, {0, 2, 4}},
        RowsCase{"BlanksHangPastTheEdge", "ab    cd", Even(1), 3, {0, 6}},
        RowsCase{"HangingBlanksKeepTheirBreak", "abc  \r\nd", Even(1), 3, {0, 7}},
        RowsCase{"OnlyARunLongerThanARowBreaks", "ab cdefghij k", Even(1), 4, {0, 3, 7, 12}},
        RowsCase{"BlankAtARowStartHangsThere", " abcdef", Even(1), 4, {0, 1, 5}},
        RowsCase{"WiderThanRowKeepsItsBlanksMeasured", "W W", Uneven(), 2, {0, 2}},
        RowsCase{"WiderThanRowKeepsItsBlanksFixed", "a b", Even(3), 2, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineIndex, RowEndLeavesOutTheBreakAndRowOfFindsTheRow) {
    LineIndex index;
    index.setGeometry(Even(1), 4);
    const std::string text = "ab\r\nabcdef\r";
    index.rebuild(text);
    ASSERT_EQ(Rows(index), (std::vector<std::size_t>{0, 4, 8, 11}));
    EXPECT_EQ(index.rowEnd(text, 0), 2u);
    EXPECT_EQ(index.rowEnd(text, 1), 8u);  // a wrap: nothing left out
    EXPECT_EQ(index.rowEnd(text, 2), 10u);
    EXPECT_EQ(index.rowEnd(text, 3), 11u);
    EXPECT_EQ(index.rowOf(3), 0u);   // between CR and LF
    EXPECT_EQ(index.rowOf(8), 2u);   // at a wrap: the later row
    EXPECT_EQ(index.rowOf(11), 3u);  // the end, after the break
}

// End and a click past a row's end stop before the blank a row hangs at its
// edge, and before the last byte of a row that breaks a run: after it the
// caret would show on the next row.
TEST(LineIndex, RowCaretEndStaysInTheRow) {
    LineIndex index;
    index.setGeometry(Even(1), 4);
    const std::string text = "ab cd  \r\nabcdefg h ";
    index.rebuild(text);
    ASSERT_EQ(Rows(index), (std::vector<std::size_t>{0, 3, 9, 13, 17}));
    const std::size_t caretEnds[] = {2, 7, 12, 16, 19};
    for (std::size_t row = 0; row < index.rowCount(); ++row)
        EXPECT_EQ(index.rowCaretEnd(text, row), caretEnds[row]) << row;
    EXPECT_EQ(index.rowEnd(text, 1), 7u);  // the hanging blanks are the row's
}

// The rows as the wrapping rule states them, found the slow way: a row ends at
// the furthest break opportunity (after blanks, before a character; the line's
// end) whose characters fit, hanging blanks and the line break left out; with
// none, a run breaks after as many characters as fit, one at least, and the
// blanks after them hang.
std::vector<std::size_t> RuleRows(const std::string& text, const LineIndex::Advances& advances,
                                  std::uint64_t width) {
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    const std::size_t n = text.size();
    std::vector<std::size_t> rows;
    for (std::size_t s = 0; s < n;) {
        rows.push_back(s);
        std::size_t content = s;
        while (content < n && !isBreak(text[content])) ++content;
        std::size_t lineEnd = content;
        if (content < n) lineEnd += text.compare(content, 2, "\r\n") == 0 ? 2 : 1;
        const auto fits = [&](std::size_t e, bool stripBlanks) {
            while (stripBlanks && e > s && text[e - 1] == ' ') --e;
            std::uint64_t x = 0;
            for (std::size_t i = s; i < e; ++i) x += advances[static_cast<unsigned char>(text[i])];
            return x <= width;
        };
        std::size_t end = content == s ? lineEnd : 0;
        for (std::size_t e = s + 1; e <= content; ++e) {
            const bool opportunity = e == content || (text[e - 1] == ' ' && text[e] != ' ');
            if (opportunity && fits(e, true)) end = e == content ? lineEnd : e;
        }
        if (end == 0) {
            std::size_t k = s + 1;
            while (k < content && fits(k + 1, false)) ++k;
            while (k < content && text[k] == ' ') ++k;
            end = k == content ? lineEnd : k;
        }
        s = end;
    }
    if (n == 0 || isBreak(text[n - 1])) rows.push_back(n);
    return rows;
}

struct Geometry {
    const char* name;
    LineIndex::Advances advances;
    std::uint64_t width;
    std::size_t breakOdds;  // about one character in breakOdds + 1 is a line break
};

void PrintTo(const Geometry& g, std::ostream* out) { *out << g.name; }

// Widths 1 to 4 by byte, as a proportional font gives them.
LineIndex::Advances Proportional() {
    LineIndex::Advances a;
    for (int b = 0; b < 256; ++b) a[b] = 1 + (b * 7 + b / 3) % 4;
    return a;
}

// Texts of letters, blanks and line breaks, with runs longer than a row.
class RandomText {
public:
    RandomText(unsigned seed, std::size_t breakOdds) : random_(seed), breakOdds_(breakOdds) {}
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random_); }
    std::string piece(std::size_t most) {
        static const std::string letters = "abW   ab!";  // "!" is one bit off a blank
        std::string out;
        for (std::size_t n = pick(most); n > 0; --n) {
            if (pick(20) == 0) out.append(pick(14), "aWb"[pick(2)]);
            else if (pick(breakOdds_) == 0) out += "\r\n\r"[pick(2)];
            else out += letters[pick(letters.size() - 1)];
        }
        return out;
    }

private:
    std::mt19937 random_;
    std::size_t breakOdds_;
};

class LineIndexWraps : public ::testing::TestWithParam<Geometry> {
protected:
    LineIndex make() const {
        LineIndex index;
        index.setGeometry(GetParam().advances, GetParam().width);
        return index;
    }
    std::vector<std::size_t> rule(const std::string& text) const {
        return RuleRows(text, GetParam().advances, GetParam().width);
    }
};

// A rebuild, and a layout a few bytes at a time, give the rows of the rule.
TEST_P(LineIndexWraps, RowsFollowTheRule) {
    RandomText random(3, GetParam().breakOdds);
    LineIndex index = make();
    for (int round = 0; round < 1500; ++round) {
        const std::string text = random.piece(120);
        index.rebuild(text);
        ASSERT_EQ(Rows(index), rule(text)) << "text '" << text << "'";
        index.startLayout();
        while (!index.layOutMore(text, random.pick(9))) {
        }
        ASSERT_EQ(Rows(index), rule(text)) << "in parts, text '" << text << "'";
    }
}

// Every edit must leave the rows of the rule: appends as a flood brings them
// (splitting a CR LF, hanging blanks, runs), inserts that join or split a CR
// LF or a word, deletes across lines and wraps.
TEST_P(LineIndexWraps, EditsMatchTheRule) {
    RandomText random(7, GetParam().breakOdds);
    std::string text;
    LineIndex index = make();
    index.rebuild(text);
    for (int step = 0; step < 3000; ++step) {
        const bool append = step % 3 == 1;
        const std::size_t pos = append ? text.size() : random.pick(text.size());
        const std::size_t room = std::min<std::size_t>(6, text.size() - pos);
        const std::size_t removed = step % 3 == 0 ? random.pick(room) : 0;
        const std::string inserted = random.piece(step % 5 == 0 ? 12 : 3);
        text.replace(pos, removed, inserted);
        index.replaced(text, pos, removed, inserted.size());
        ASSERT_EQ(Rows(index), rule(text)) << "step " << step << " text '" << text << "'";
        if (text.size() > 60) {
            text.erase(0, 30);
            index.replaced(text, 0, 30, 0);
        }
    }
}

// A layout a few bytes at a time, with edits anywhere while it runs: the rows
// laid out so far are always those of the rule, and the rest follow.
TEST_P(LineIndexWraps, EditsDuringALayoutMatchTheRule) {
    RandomText random(11, GetParam().breakOdds);
    std::string text = random.piece(300);
    LineIndex index = make();
    LineIndex fresh = make();
    for (int step = 0; step < 3000; ++step) {
        if (step % 40 == 0) index.startLayout();
        if (step % 3 == 0) {
            index.layOutMore(text, random.pick(20));
        } else {
            // Appends, as a flood brings them; edits where the layout stopped
            // or just past it (the last rows looked there), and anywhere.
            const bool atStop = step % 2 == 0 && !index.complete() && index.rowCount() > 0;
            const std::size_t stop =
                atStop ? std::min(text.size(), index.rowLimit(index.rowCount() - 1) + random.pick(4)) : 0;
            const std::size_t pos = step % 3 == 1 ? text.size() : atStop ? stop : random.pick(text.size());
            const std::size_t removed = random.pick(std::min<std::size_t>(6, text.size() - pos));
            const std::string inserted = random.piece(4);
            text.replace(pos, removed, inserted);
            index.replaced(text, pos, removed, inserted.size());
        }
        if (text.size() > 500) {
            text.erase(0, 200);
            index.replaced(text, 0, 200, 0);
        }
        const std::vector<std::size_t> all = rule(text);
        const std::vector<std::size_t> laid = Rows(index);
        ASSERT_LE(laid.size(), all.size()) << "step " << step;
        ASSERT_TRUE(std::equal(laid.begin(), laid.end(), all.begin())) << "step " << step << " text '" << text << "'";
        if (index.complete()) {
            ASSERT_EQ(laid.size(), all.size()) << "step " << step;
        }
        if (!laid.empty()) {
            const std::size_t limit = laid.size() < all.size() ? all[laid.size()] : text.size();
            ASSERT_EQ(index.rowLimit(laid.size() - 1), limit) << step;
        }
        fresh.rebuild(text);
        for (std::size_t pos = 0; pos <= text.size(); ++pos) {
            if (!index.laidOut(pos)) continue;
            ASSERT_EQ(index.rowOf(pos), fresh.rowOf(pos)) << "step " << step << " pos " << pos;
        }
    }
    while (!index.layOutMore(text, 7)) {
    }
    EXPECT_EQ(Rows(index), rule(text));
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, LineIndexWraps,
    ::testing::Values(Geometry{"Columns", Even(1), 5, 2}, Geometry{"OneColumn", Even(1), 1, 2},
                      Geometry{"WiderThanRowFixed", Even(3), 2, 2}, Geometry{"Measured", Uneven(), 5, 2},
                      Geometry{"MeasuredNarrow", Uneven(), 3, 2},
                      Geometry{"Proportional", Proportional(), 9, 2},
                      Geometry{"ColumnsWide", Even(1), 23, 40},
                      Geometry{"ProportionalWide", Proportional(), 50, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// An edit above where a layout stopped costs the rows it touches: the rest is
// left to the layout.
TEST(LineIndex, EditDuringALayoutLeavesTheRestToIt) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "abcd\n";
    LineIndex index;
    index.setGeometry(Even(1), 8);
    index.startLayout();
    index.layOutMore(text, 100);
    const std::size_t rows = index.rowCount();
    text.insert(5 * rows - 3, "xyz");  // in the last row laid out
    index.replaced(text, 5 * rows - 3, 0, 3);
    EXPECT_FALSE(index.complete());
    EXPECT_EQ(index.rowCount(), rows);
    EXPECT_EQ(index.rowLimit(rows - 1), 5 * rows + 3);
    // Far past it: nothing laid out can see the edit.
    text.insert(3000, "xy zw");
    index.replaced(text, 3000, 0, 5);
    EXPECT_FALSE(index.complete());
    EXPECT_EQ(index.rowCount(), rows);
    EXPECT_EQ(index.rowLimit(rows - 1), 5 * rows + 3);
}

TEST(LineIndex, AppendsSplittingCrLfMatchARebuild) {
    LineIndex index;
    index.setGeometry(Even(1), 4);
    std::string text;
    index.rebuild(text);
    for (const char* part : {"ab\r", "\ncd", "efgh\r", "\r", "\n", "ijklmn", "\n"}) {
        const std::size_t at = text.size();
        text += part;
        index.replaced(text, at, 0, std::string_view(part).size());
    }
    LineIndex fresh;
    fresh.setGeometry(Even(1), 4);
    fresh.rebuild(text);
    EXPECT_EQ(Rows(index), Rows(fresh));
}

}  // namespace
}  // namespace tramlix

namespace tramlix {
namespace {

// A long text laid out a megabyte at a time gives the rows that growing it
// piece by piece gives: stretches of one kind of break only, lines far longer
// than a search step, with blanks and without, included.
TEST(LineIndexParts, LongTextGivesTheRowsOfItsPieces) {
    std::string text;
    for (int i = 0; text.size() < (std::size_t{9} << 20); ++i) {
        const std::size_t length = i % 700 == 0 ? 200000 : static_cast<std::size_t>(i % 150);
        std::string line(length, static_cast<char>('a' + i % 26));
        for (std::size_t at = 5; i % 3 == 0 && at < line.size(); at += 7 + i % 5) line[at] = ' ';
        text += line;
        const int kind = i / 5000 % 2 == 0 ? i % 3 : 1 + i / 10000 % 2;  // mixed, then LF or CR only
        text += kind == 0 ? "\r\n" : kind == 1 ? "\n" : "\r";
    }
    text += "tail";
    LineIndex::Advances even;
    even.fill(1);
    LineIndex whole, pieces;
    whole.setGeometry(even, 69);
    pieces.setGeometry(even, 69);
    whole.startLayout();
    while (!whole.layOutMore(text, std::size_t{1} << 20)) {
    }
    pieces.rebuild("");
    for (std::size_t at = 0; at < text.size(); at += 100000) {
        const std::size_t piece = std::min<std::size_t>(100000, text.size() - at);
        pieces.replaced(std::string_view(text).substr(0, at + piece), at, 0, piece);
    }
    ASSERT_EQ(whole.rowCount(), pieces.rowCount());
    for (std::size_t row = 0; row < whole.rowCount(); ++row)
        ASSERT_EQ(whole.rowStart(row), pieces.rowStart(row)) << row;
}

TEST(RowStarts, StartsPast4GiBKeepTheirHighPart) {
    constexpr std::size_t G4 = std::size_t{1} << 32;
    RowStarts rows;
    for (std::size_t start : {std::size_t{0}, std::size_t{10}, G4 - 1, G4 + 5, 3 * G4 + 7})
        rows.push_back(start);
    EXPECT_EQ(rows[3], G4 + 5);
    EXPECT_EQ(rows[4], 3 * G4 + 7);
    EXPECT_EQ(rows.RowOf(G4), 2u);
    EXPECT_EQ(rows.RowOf(2 * G4), 3u);
    // An edit before them moves one back below 4 GiB; the other stays past it.
    const std::size_t fresh[] = {10, 20};
    rows.Splice(1, 3, fresh, -static_cast<std::ptrdiff_t>(G4 - 100));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], 20u);
    EXPECT_EQ(rows[3], 105u);
    EXPECT_EQ(rows[4], 2 * G4 + 107);
    EXPECT_EQ(rows.RowOf(G4), 3u);
}

}  // namespace
}  // namespace tramlix
