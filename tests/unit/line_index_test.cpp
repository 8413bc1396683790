#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/line_index.h"
#include "platform/row_starts.h"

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
        RowsCase{"ZeroWidthNeverWraps", "abcdefgh", Even(0), 4, {0}}),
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

// Every edit must leave the rows a full rebuild would give: appends that split
// a CR LF, inserts that join or split one, deletes across lines and wraps.
class LineIndexEdits : public ::testing::TestWithParam<bool> {};

TEST_P(LineIndexEdits, MatchARebuild) {
    const LineIndex::Advances advances = GetParam() ? Uneven() : Even(1);
    std::mt19937 random(7);
    const std::string alphabet = "ab W\r\n";
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    std::string text;
    LineIndex index;
    index.setGeometry(advances, 5);
    index.rebuild(text);
    for (int step = 0; step < 3000; ++step) {
        const std::size_t pos = pick(text.size());
        const std::size_t room = std::min<std::size_t>(6, text.size() - pos);
        const std::size_t removed = step % 3 == 0 ? pick(room) : 0;
        std::string inserted;
        for (std::size_t n = pick(step % 5 == 0 ? 12 : 3); n > 0; --n)
            inserted += alphabet[pick(5)];
        text.replace(pos, removed, inserted);
        index.replaced(text, pos, removed, inserted.size());
        LineIndex fresh;
        fresh.setGeometry(advances, 5);
        fresh.rebuild(text);
        ASSERT_EQ(Rows(index), Rows(fresh)) << "step " << step << " text '" << text << "'";
        if (text.size() > 60) {
            text.erase(0, 30);
            index.replaced(text, 0, 30, 0);
        }
    }
}

// A layout a few bytes at a time, with edits anywhere while it runs: the rows
// laid out so far are always those a rebuild of the text gives, and the rest follow.
TEST_P(LineIndexEdits, DuringALayoutMatchARebuild) {
    const LineIndex::Advances advances = GetParam() ? Uneven() : Even(1);
    std::mt19937 random(11);
    const std::string alphabet = "ab W\r\n";
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    std::string text;
    for (int i = 0; i < 300; ++i) text += alphabet[pick(5)];
    LineIndex index;
    index.setGeometry(advances, 5);
    for (int step = 0; step < 3000; ++step) {
        if (step % 40 == 0) index.startLayout();
        if (step % 3 == 0) {
            index.layOutMore(text, pick(20));
        } else {
            // Appends, as a flood brings them; edits where the layout stopped,
            // and anywhere.
            const bool atStop = step % 2 == 0 && !index.complete() && index.rowCount() > 0;
            const std::size_t stop = atStop ? index.rowLimit(index.rowCount() - 1) : 0;
            const std::size_t pos = step % 3 == 1 ? text.size() : atStop ? stop : pick(text.size());
            const std::size_t removed = pick(std::min<std::size_t>(6, text.size() - pos));
            std::string inserted;
            for (std::size_t n = pick(4); n > 0; --n) inserted += alphabet[pick(5)];
            text.replace(pos, removed, inserted);
            index.replaced(text, pos, removed, inserted.size());
        }
        if (text.size() > 500) {
            text.erase(0, 200);
            index.replaced(text, 0, 200, 0);
        }
        LineIndex fresh;
        fresh.setGeometry(advances, 5);
        fresh.rebuild(text);
        const std::vector<std::size_t> all = Rows(fresh);
        const std::vector<std::size_t> laid = Rows(index);
        ASSERT_LE(laid.size(), all.size()) << "step " << step;
        ASSERT_TRUE(std::equal(laid.begin(), laid.end(), all.begin())) << "step " << step << " text '" << text << "'";
        if (index.complete()) {
            ASSERT_EQ(laid.size(), all.size()) << "step " << step;
        }
        if (!laid.empty()) {
            ASSERT_EQ(index.rowLimit(laid.size() - 1), fresh.rowLimit(laid.size() - 1)) << step;
        }
        for (std::size_t pos = 0; pos <= text.size(); ++pos) {
            if (!index.laidOut(pos)) continue;
            ASSERT_EQ(index.rowOf(pos), fresh.rowOf(pos)) << "step " << step << " pos " << pos;
        }
    }
    while (!index.layOutMore(text, 7)) {
    }
    LineIndex fresh;
    fresh.setGeometry(advances, 5);
    fresh.rebuild(text);
    EXPECT_EQ(Rows(index), Rows(fresh));
}

INSTANTIATE_TEST_SUITE_P(FixedAndMeasured, LineIndexEdits, ::testing::Bool());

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
// piece by piece gives: stretches of one kind of break only and lines far
// longer than a search step included.
TEST(LineIndexParts, LongTextGivesTheRowsOfItsPieces) {
    std::string text;
    for (int i = 0; text.size() < (std::size_t{9} << 20); ++i) {
        const std::size_t length = i % 700 == 0 ? 200000 : static_cast<std::size_t>(i % 150);
        text += std::string(length, static_cast<char>('a' + i % 26));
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
