#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(FixedAndMeasured, LineIndexEdits, ::testing::Bool());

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

// A long text is laid out in parts on several threads; the rows are those that
// growing it piece by piece gives.
TEST(LineIndexParts, LongTextGivesTheRowsOfItsPieces) {
    std::string text;
    for (int i = 0; text.size() < (std::size_t{9} << 20); ++i) {
        text += std::string(static_cast<std::size_t>(i % 150), 'a' + i % 26);
        text += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
    }
    text += "tail";
    LineIndex::Advances even;
    even.fill(1);
    LineIndex whole, pieces;
    whole.setGeometry(even, 69);
    pieces.setGeometry(even, 69);
    whole.rebuild(text);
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
