/*
 * Tests the case-insensitive backward find. FindLastBefore gives the 1-based start of the last
 * occurrence of the search text that starts at or before a limit, or 0 when there is none. It is
 * checked first on a table of cases, then against a slow forward search on 20000 random inputs.
 * BackwardFindTest then drives the window: Display puts text and a caret in TxtDisp2, Enter in
 * TxtSearch runs a find, and each hit is selected with the caret at its start, so repeated finds
 * walk backwards. With nothing left, the caret goes to the end with a beep, and the next find
 * starts again from there.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "platform/keys.h"
#include "workspace/find_last_before.h"
#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

// One row of the FindLastBefore table; name becomes the test's suffix and is all PrintTo prints.
struct FindCase {
    const char* name;
    std::string text;
    std::string search;
    // Largest 1-based start a hit may have; zero or a negative limit allows none.
    std::int64_t limit;
    std::int64_t found;  // 1-based, 0 for none
};

// Lets gtest print a failing parameter by its name instead of its contents, which matters for the
// 40000-byte texts below.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

class FindLastBeforeCases : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindLastBeforeCases, LastStartNotAfterTheLimit) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindLastBefore(c.text, c.search, c.limit), c.found);
}

// In "abcabc" the Cs start at 3 and 6, so limit 5 passes over 6 and gives 3. An empty search gives
// the limit clipped to the text: limit 9 on "abc" gives 3, limit 0 gives 0, and an empty text
// always gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindLastBeforeCases,
    ::testing::Values(
        FindCase{"HitPastTheLimitPassedOver", "abcabc", "C", 5, 3},
        FindCase{"HitAtTheLimit", "abcabc", "C", 6, 6},
        FindCase{"Walk1", "abcabc", "abc", 5, 4},
        FindCase{"Walk2", "abcabc", "abc", 2, 1},
        FindCase{"Walk3NothingLeft", "abcabc", "abc", -1, 0},
        FindCase{"LimitZero", "abcabc", "abc", 0, 0},
        FindCase{"LimitPastTheEnd", "abcabc", "c", 100, 6},
        FindCase{"OverlappingOne", "aaaa", "a", 3, 3},
        FindCase{"OverlappingPair", "aaaa", "aa", 3, 3},
        FindCase{"OverlappingPairBack", "aaaa", "aa", 1, 1},
        FindCase{"EmptySearchAtTheLimit", "abc", "", 2, 2},
        FindCase{"EmptySearchPastTheEnd", "abc", "", 9, 3},
        FindCase{"EmptySearchBeforeTheStart", "abc", "", 0, 0},
        FindCase{"EmptyText", "", "a", 5, 0},
        FindCase{"EmptyTextEmptySearch", "", "", 5, 0},
        FindCase{"LongerThanText", "ab", "abc", 5, 0},
        FindCase{"UpperFindsLower", "xabcx", "ABC", 5, 2},
        FindCase{"LowerFindsUpper", "xABCx", "abc", 5, 2},
        FindCase{"AccentedLetters", "caf\xC9 \x8A\x9F", "CAF\xE9 \x9A\xFF", 9, 1},
        FindCase{"DivisionSignIsNoLetter", "\xD7", "\xF7", 1, 0},
        FindCase{"SharpSIsItsOwnUpperCase", "SS", "\xDF", 2, 0},
        FindCase{"HitPast32767", std::string(34999, '.') + "Needle" + std::string(4995, '.'),
                 "needle", 39999, 35000},
        FindCase{"HitAfterFarHitNotTaken", std::string(99, '.') + "x" + std::string(39900, '.'),
                 "X", 40000, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The find done the slow, plain way: search forwards again and again from one
// past the last occurrence, on upper-cased copies, keeping the last start that
// is not after the limit.
std::int64_t ForwardReference(std::string text, std::string search, std::int64_t limit) {
    // Both strings are mapped byte by byte with the same UpperCase1252, so std::string::find alone
    // then compares without regard to case.
    for (char& c : text) c = UpperCase1252(c);
    for (char& c : search) c = UpperCase1252(c);
    std::int64_t result = 0;
    std::size_t start = 0;
    while (true) {
        // Both checks stop the loop before find reports an empty search at the very end. Without
        // them, an empty search on "abc" would also match at start 3 and give 4, one past the last
        // character. An empty text would give 1 instead of 0.
        if (text.empty() || start >= text.size()) return result;
        const std::size_t p = text.find(search, start);
        // A hit past the limit ends the search, since every later hit starts further right still.
        if (p == std::string::npos || static_cast<std::int64_t>(p) + 1 > limit) return result;
        result = static_cast<std::int64_t>(p) + 1;
        // Restarting one past the hit's start, not past its end, keeps overlapping hits: "aa" in
        // "aaaa" is found at 1, 2 and 3.
        start = p + 1;
    }
}

TEST(FindLastBefore, AgreesWithTheForwardSearchEverywhere) {
    // A small alphabet makes many near misses, and the lengths cross every
    // boundary of the scan's 8- and 32-byte steps.
    std::mt19937 random(7);
    // ASCII letters in both cases, two bytes above 127, a space and a dot.
    constexpr std::string_view kAlphabet = "aAbB\xE9\xC9 .";
    auto pick = [&](std::size_t n) {
        std::string s(n, ' ');
        for (char& c : s) c = kAlphabet[random() % kAlphabet.size()];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = pick(random() % 90);
        const std::string search = pick(random() % 4);
        // Limits run from -3 to 96 and text lengths up to 89, so limits below 1, inside the text
        // and past its end are all drawn.
        const auto limit = static_cast<std::int64_t>(random() % 100) - 3;
        ASSERT_EQ(FindLastBefore(text, search, limit), ForwardReference(text, search, limit))
            << "text \"" << text << "\" search \"" << search << "\" limit " << limit;
    }
}

class BackwardFindTest : public WindowTest {
protected:
    // Each test starts with the hint text in the box, and a find uses it as the search text until
    // GotFocus empties the box.
    BackwardFindTest() { w.TxtSearch.setText("Hit 'ENTER' To Search"); }  // as the form has it
    // The caret is a 0-based position and is where the next find looks back from.
    void Display(std::string_view text, std::size_t caret) {
        w.TxtDisp2.setText(std::string(text));
        w.TxtDisp2.setSelStart(caret);
    }
    // Caret, selection length and beeps after one find from the search box.
    std::tuple<std::size_t, std::size_t, int> Find() {
        // Cleared first so the check below sees the find itself move the focus to the pane.
        w.TxtDisp2.focused = false;
        w.TxtSearch.KeyDown(key::Enter, 0);
        EXPECT_TRUE(w.TxtDisp2.focused) << "the find gives the pane the focus";
        // Beeps are a running count over the whole test, so the expected count grows with each
        // miss and is never reset by Display.
        return {w.TxtDisp2.selStart(), w.TxtDisp2.selLength(), w.dialogs.beeps};
    }
    using Step = std::tuple<std::size_t, std::size_t, int>;
};

// Caret 6 finds "abc" at 1-based 4, selecting from 3. From caret 3, only the hit at 1 starts early
// enough. From 0 none does, so the caret goes to the end, 6, and the fourth find is the first one
// again.
TEST_F(BackwardFindTest, EnterWalksBackwardsThenStartsAgainFromTheEnd) {
    w.TxtSearch.setText("abc");
    Display("abcabc", 6);
    EXPECT_EQ(Find(), (Step{3, 3, 0}));
    EXPECT_EQ(Find(), (Step{0, 3, 0}));
    EXPECT_EQ(Find(), (Step{6, 0, 1})) << "nothing left: caret to the end and a beep";
    EXPECT_EQ(Find(), (Step{3, 3, 1}));
}

// An occurrence that starts just left of the caret counts: a last letter is
// found from the end, and adjacent occurrences are visited one by one.
TEST_F(BackwardFindTest, EveryOccurrenceBeforeTheCaretInTurn) {
    Display("abcX", 4);
    w.TxtSearch.setText("x");
    EXPECT_EQ(Find(), (Step{3, 1, 0}));
    EXPECT_EQ(Find(), (Step{4, 0, 1}));

    Display("aaaa", 4);
    w.TxtSearch.setText("a");
    // Beeps stay at 1 from the miss above.
    EXPECT_EQ(Find(), (Step{3, 1, 1}));
    EXPECT_EQ(Find(), (Step{2, 1, 1}));
    EXPECT_EQ(Find(), (Step{1, 1, 1}));
    EXPECT_EQ(Find(), (Step{0, 1, 1}));
    EXPECT_EQ(Find(), (Step{4, 0, 2}));
    w.TxtSearch.setText("aa");
    // The hit covering positions 2 and 3 ends right at the caret and still counts, so "aa" from
    // caret 4 selects from 2.
    EXPECT_EQ(Find(), (Step{2, 2, 2}));
    EXPECT_EQ(Find(), (Step{1, 2, 2}));
    EXPECT_EQ(Find(), (Step{0, 2, 2}));
    EXPECT_EQ(Find(), (Step{4, 0, 3}));
}

TEST_F(BackwardFindTest, NothingFound) {
    Display("", 0);
    EXPECT_EQ(Find(), (Step{0, 0, 1})) << "an empty display";
    w.TxtSearch.setText("ab");
    Display("abab", 0);
    EXPECT_EQ(Find(), (Step{4, 0, 2})) << "the display begins with it, but the caret is at 0";
    w.TxtSearch.setText("ababa");
    Display("abab", 4);
    EXPECT_EQ(Find(), (Step{4, 0, 3})) << "longer than the display";
}

TEST_F(BackwardFindTest, EmptySearchTextMovesTheCaretOneLeft) {
    // GotFocus empties the search box, so every find here looks for the empty text. Caret 5 gives
    // the 1-based start 5, shown as caret 4, so each find moves one left until the miss at 0 puts
    // the caret at the end.
    w.TxtSearch.GotFocus();
    Display("abcdef", 5);
    EXPECT_EQ(Find(), (Step{4, 0, 0}));
    Display("abcdef", 1);
    EXPECT_EQ(Find(), (Step{0, 0, 0}));
    EXPECT_EQ(Find(), (Step{6, 0, 1}));
}

TEST_F(BackwardFindTest, LetterCaseAndTheSelectionTakesTheSearchTextsLength) {
    w.TxtSearch.setText("ABC");
    Display("xxabcxx", 7);
    EXPECT_EQ(Find(), (Step{2, 3, 0}));
}

TEST_F(BackwardFindTest, TheHintIsTheSearchTextUntilTheBoxIsEntered) {
    Display("> hit 'enter' to search <", 25);
    // The box was never entered, so the hint is the search text and matches its lower-case copy in
    // the pane; selText returns the pane's own letters.
    w.mnuFIND.Click();
    EXPECT_EQ(w.TxtDisp2.selText(), "hit 'enter' to search");
}

TEST_F(BackwardFindTest, EveryTriggerRunsTheSameFind) {
    w.TxtSearch.setText("ab");
    // Hits start at 0, 3, 6, 9 and 12; each trigger below steps back by one of them.
    Display("ab ab ab ab ab", 14);
    w.TxtSearch.KeyDown(key::Enter, shift_state::Shift);
    EXPECT_EQ(w.TxtDisp2.selStart(), 12u);
    w.TxtSearch.KeyDown(key::Enter, shift_state::Ctrl);
    EXPECT_EQ(w.TxtDisp2.selStart(), 9u);
    w.mnuFIND.Click();
    EXPECT_EQ(w.TxtDisp2.selStart(), 6u);
    w.TxtDisp2.keyDown(key::Enter);
    EXPECT_EQ(w.TxtDisp2.selStart(), 3u);
    w.cmdFindLast.Click();
    EXPECT_EQ(w.TxtDisp2.selStart(), 0u);
    // Escape, Down and a letter, with no shift state; none of them may start a find.
    for (int other : {key::Escape, key::Down, int{'A'}}) w.TxtSearch.KeyDown(other, 0);
    EXPECT_EQ(w.TxtDisp2.selStart(), 0u) << "other keys in the search box find nothing";
    EXPECT_EQ(w.TxtDisp2.selLength(), 2u);
    EXPECT_EQ(w.dialogs.beeps, 0);
}

TEST_F(BackwardFindTest, EnteringTheBoxEmptiesItAndRemovesOnlyTheCheckMark) {
    w.EnableAddComment.Click();  // comment mode on: pane unlocked, search box off
    w.TxtSearch.setText("typed");
    w.TxtSearch.GotFocus();
    EXPECT_EQ(w.TxtSearch.text(), "");
    EXPECT_FALSE(w.EnableAddComment.checked());
    EXPECT_FALSE(w.TxtDisp2.locked()) << "the lock stays";
    EXPECT_FALSE(w.TxtSearch.enabled()) << "the box's enabled state stays";
}

TEST_F(BackwardFindTest, AHitFarPastTheOld16BitLimit) {
    // The hits lie at 99 and 34999, the second beyond 32767, the largest signed 16-bit value, and
    // in upper case.
    std::string text(40000, '.');
    text.replace(99, 6, "needle");
    text.replace(34999, 6, "NEEDLE");
    w.TxtSearch.setText("needle");
    Display(text, text.size());
    // With the caret at the end, 40000, the upper-case hit is found first, then the one at 99.
    EXPECT_EQ(Find(), (Step{34999, 6, 0}));
    EXPECT_EQ(Find(), (Step{99, 6, 0}));
}

}  // namespace
}  // namespace tramlix::test
