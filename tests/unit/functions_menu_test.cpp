/*
 * Tests the Functions menu tools, which read a selection and write their result into the LBLMSGBOX
 * caption of the MyMsgBox panel, showing the panel. SelectInDisplay puts a selection in TxtDisp2,
 * and the check-code cases also set selections in TxtSend and TxtSend2. Parameterised suites cover
 * the one- and two-digit BCC, the checksum, and the hex-to-ASCII, ASCII-to-hex and
 * decimal-to-binary conversions. Further tests check that the panel's text outlives closing it,
 * that selections of 40000 bytes and more work, and that converting a selection piece by piece
 * matches converting the whole.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <ostream>
#include <random>

#include "conversions/conversions.h"
#include "workspace/hex_selection.h"
#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

class FunctionsMenuTest : public WindowTest {
protected:
    void SetUp() override {
        // Hidden first, so each test can see a tool make the panel visible.
        w.MyMsgBox.setVisible(false);  // as the form has it
    }
    // Puts `text` in the display with all of it selected.
    void SelectInDisplay(std::string_view text) {
        w.TxtDisp2.setText("before " + std::string(text) + " after");
        // "before " is seven characters, so exactly `text` is selected, with unselected text on
        // both sides.
        w.TxtDisp2.setSelStart(7);
        w.TxtDisp2.setSelLength(text.size());
    }
    std::string Result() const { return w.LBLMSGBOX.caption(); }
};

// The three check codes over the same selections.
struct CheckCodeCase {
    const char* name;
    const char* display;  // selected in the display
    const char* sendA;    // selected in TxtSend
    const char* sendB;    // selected in TxtSend2
    // Each byte value is shown as a space and two upper-case hex digits. The two-digit BCC shows
    // the ASCII codes of its two digits: 0x0A is "0A", so " 30 41".
    const char* bccOne;
    const char* bccTwo;
    const char* checkSum;
};

void PrintTo(const CheckCodeCase& c, std::ostream* out) { *out << c.name; }

class CheckCodes : public FunctionsMenuTest, public ::testing::WithParamInterface<CheckCodeCase> {};

// The one-digit BCC and the checksum use the last non-empty selection of display, TxtSend and
// TxtSend2, in that order; the two-digit BCC uses the display in every case. With "02313203" in
// TxtSend, the XOR of 02, 31, 32 and 03 is 02 and their sum is 0x68, while the display's AA XOR 55
// = FF gives " 46 46".
TEST_P(CheckCodes, LastNonEmptySelectionForOneDigitAndChecksumDisplayForTwoDigit) {
    const CheckCodeCase& c = GetParam();
    SelectInDisplay(c.display);
    w.TxtSend.selected = c.sendA;
    w.TxtSend2.selected = c.sendB;

    w.CalcBCCOneDigit.Click();
    EXPECT_TRUE(w.MyMsgBox.visible());
    EXPECT_EQ(Result(), c.bccOne);
    w.CalcBCCTwoDigit.Click();
    EXPECT_EQ(Result(), c.bccTwo);
    w.mnuChkSum.Click();
    EXPECT_EQ(Result(), c.checkSum);
}

// A selection of spaces only still wins over the display but holds no bytes, so both codes built
// from it are 00.
INSTANTIATE_TEST_SUITE_P(
    Selections, CheckCodes,
    ::testing::Values(
        CheckCodeCase{"NothingSelected", "", "", "", " 00", " 30 30", " 00"},
        CheckCodeCase{"StxFrame", "02 31 32 03", "", "", " 02", " 30 32", " 68"},
        CheckCodeCase{"AA55", "AA 55", "", "", " FF", " 46 46", " FF"},
        CheckCodeCase{"SpacedAsShown", " 02 31 32 03", "", "", " 02", " 30 32", " 68"},
        CheckCodeCase{"LowerCaseDigits", "aa 55", "", "", " FF", " 46 46", " FF"},
        CheckCodeCase{"TwoDigitKeepsLeadingZero", "0A", "", "", " 0A", " 30 41", " 0A"},
        CheckCodeCase{"TwoDigitOfLetters", "3A", "", "", " 3A", " 33 41", " 3A"},
        CheckCodeCase{"PortASendBoxWinsOverDisplay", "AA 55", "02313203", "", " 02", " 46 46",
                      " 68"},
        CheckCodeCase{"PortBSendBoxWinsOverPortA", "AA 55", "02313203", "0102", " 03", " 46 46",
                      " 03"},
        CheckCodeCase{"SpacesOnlyCountAsASelectionWithoutBytes", "AA 55", "", "   ", " 00",
                      " 46 46", " 00"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TranslationCase {
    const char* name;
    std::string selection;
    std::string shown;
};

void PrintTo(const TranslationCase& c, std::ostream* out) { *out << c.name; }

class HexToAscii : public FunctionsMenuTest, public ::testing::WithParamInterface<TranslationCase> {};

// Hex digits are read in pairs once spaces are dropped, and the count comes first.
TEST_P(HexToAscii, CountsAndListsTheBytes) {
    SelectInDisplay(GetParam().selection);
    w.TransAscii.Click();
    EXPECT_TRUE(w.MyMsgBox.visible());
    EXPECT_EQ(Result(), GetParam().shown);
}

// "414" gives A and then 0x04 from the lone last digit. "ZZ" gives one zero byte, so its expected
// text is built with an explicit length of 16; without it the literal would stop at the zero.
INSTANTIATE_TEST_SUITE_P(
    Selections, HexToAscii,
    ::testing::Values(TranslationCase{"Pairs", "41 42 43", "Total Bytes:3\r\nABC"},
                      TranslationCase{"OddLengthLastDigitAlone", "414", "Total Bytes:2\r\nA\x04"},
                      TranslationCase{"NonHexPairIsCodeZero", "ZZ", std::string("Total Bytes:1\r\n\0", 16)},
                      TranslationCase{"NothingSelected", "", "Total Bytes:0\r\n"},
                      TranslationCase{"SpacedAsShown", " 48 69", "Total Bytes:2\r\nHi"}),
    [](const auto& info) { return std::string(info.param.name); });

class AsciiToHex : public FunctionsMenuTest, public ::testing::WithParamInterface<TranslationCase> {};

// Every selected byte, spaces and line breaks included, is listed after the count as a space and
// two upper-case hex digits.
TEST_P(AsciiToHex, CountsAndListsEveryCharacter) {
    SelectInDisplay(GetParam().selection);
    w.TransHex.Click();
    EXPECT_TRUE(w.MyMsgBox.visible());
    EXPECT_EQ(Result(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, AsciiToHex,
    ::testing::Values(TranslationCase{"SpacesListed", "hello world",
                                      "Total Bytes:11\r\n 68 65 6C 6C 6F 20 77 6F 72 6C 64"},
                      TranslationCase{"SpacesAtTheEndsListed", " A ", "Total Bytes:3\r\n 20 41 20"},
                      TranslationCase{"LineBreaksListed", "AB\r\nC", "Total Bytes:5\r\n 41 42 0D 0A 43"},
                      TranslationCase{"NothingSelected", "", "Total Bytes:0\r\n"},
                      TranslationCase{"HighBytes", "\xFF\x80", "Total Bytes:2\r\n FF 80"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecimalCase {
    const char* name;
    std::optional<std::string> answer;  // nothing: cancelled
    const char* shown;                  // "previous" when the label keeps its text
};

void PrintTo(const DecimalCase& c, std::ostream* out) { *out << c.name; }

class DecimalToBinary : public FunctionsMenuTest, public ::testing::WithParamInterface<DecimalCase> {};

// The label is set first so the cases that reject the answer can show it unchanged; the panel is
// shown even then.
TEST_P(DecimalToBinary, WritesTheDigitsOrKeepsThePreviousText) {
    w.LBLMSGBOX.setCaption("previous");
    w.dialogs.inputAnswer = GetParam().answer;
    w.TransDecBin.Click();
    EXPECT_TRUE(w.MyMsgBox.visible());
    EXPECT_EQ(Result(), GetParam().shown);
}

// Accepted answers are decimals in the signed 32-bit range once blanks are removed. A positive
// value shows 8 bits per byte, in as few bytes as it needs: 1000 is 0x03E8, so 00000011 then
// 11101000. Letters, fractions, hex prefixes, a lone sign, an empty or cancelled answer and values
// outside the range all keep the previous text.
INSTANTIATE_TEST_SUITE_P(
    Answers, DecimalToBinary,
    ::testing::Values(
        DecimalCase{"Five", "5", "00000101"},
        DecimalCase{"ByteMax", "255", "11111111"},
        DecimalCase{"TwoBytes", "256", "0000000100000000"},
        DecimalCase{"BlanksRemoved", " 1 000 ", "0000001111101000"},
        DecimalCase{"PlusSign", "+7", "00000111"},
        DecimalCase{"MinusOneLowByte", "-1", "11111111"},
        DecimalCase{"ThreeBytesMax", "16777215", "111111111111111111111111"},
        DecimalCase{"FourBytesNoLongerRefused", "16777216", "00000001000000000000000000000000"},
        DecimalCase{"Int32Max", "2147483647", "01111111111111111111111111111111"},
        DecimalCase{"Int32Min", "-2147483648", "00000000"},
        DecimalCase{"Letters", "abc", "previous"},
        DecimalCase{"Empty", "", "previous"},
        DecimalCase{"Cancelled", std::nullopt, "previous"},
        DecimalCase{"SignAlone", "-", "previous"},
        DecimalCase{"Fraction", "1.5", "previous"},
        DecimalCase{"HexPrefix", "0x10", "previous"},
        DecimalCase{"TrailingLetter", "12a", "previous"},
        DecimalCase{"AboveInt32", "2147483648", "previous"},
        DecimalCase{"BelowInt32", "-2147483649", "previous"},
        DecimalCase{"FarAboveInt32", "99999999999999999999", "previous"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FunctionsMenuTest, CloseHidesThePanelAndTheTextStaysForTheNextTool) {
    SelectInDisplay("41");
    w.TransAscii.Click();
    // Closing only hides the panel; the next tool that rejects its input shows it again with the
    // old text.
    w.MsgClose.Click();
    EXPECT_FALSE(w.MyMsgBox.visible());
    EXPECT_EQ(Result(), "Total Bytes:1\r\nA");

    w.dialogs.inputAnswer = std::nullopt;  // the input box cancelled
    w.TransDecBin.Click();
    EXPECT_TRUE(w.MyMsgBox.visible());
    EXPECT_EQ(Result(), "Total Bytes:1\r\nA");

    logic.ClearScreen();
    EXPECT_TRUE(w.MyMsgBox.visible()) << "ClearScreen leaves the panel alone";
    EXPECT_EQ(Result(), "Total Bytes:1\r\nA");
}

TEST_F(FunctionsMenuTest, SelectionsOfAnyLength) {
    // Spaces far past position 32767 and a packed form far longer than that.
    std::string hex;
    // 40000 bytes, AA and 55 by turns, each followed by a space: 120000 characters.
    for (int i = 0; i < 40000; ++i) hex += i % 2 ? "55 " : "AA ";
    SelectInDisplay(hex);
    w.TransAscii.Click();
    EXPECT_EQ(Result().substr(0, 19), "Total Bytes:40000\r\n");
    EXPECT_EQ(Result().size(), 19u + 40000u);
    w.CalcBCCOneDigit.Click();
    // AA XOR 55 is FF, and 20000 FFs XOR to 00.
    EXPECT_EQ(Result(), " 00");
    w.mnuChkSum.Click();
    EXPECT_EQ(Result(), " E0") << "20000 x FF modulo 256";
    w.CalcBCCTwoDigit.Click();
    // The two-digit BCC of 00 is the ASCII codes of "00".
    EXPECT_EQ(Result(), " 30 30");
    w.TransHex.Click();
    EXPECT_EQ(Result().substr(0, 20), "Total Bytes:120000\r\n");
    // All 120000 characters, spaces included, are listed as three characters each after the
    // 20-character header.
    EXPECT_EQ(Result().size(), 20u + 120000u * 3);
}

// Big selections are converted a piece at a time; the result must be that of
// the routines on the whole, odd digits and line breaks at piece ends included.
TEST(HexSelection, PieceByPieceEqualsTheWhole) {
    std::mt19937 random(3);
    constexpr std::string_view kAlphabet = "0123456789abcdefABCDEF    \r\n\tZ";
    // Sizes around 65536 put piece ends at different places, with 0, 1 and 200001 at the edges.
    for (std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 200001u}) {
        std::string selection(size, ' ');
        for (char& c : selection) c = kAlphabet[random() % kAlphabet.size()];
        // Trims spaces at both ends, drops the rest, then converts the whole string at once.
        const std::string packed = RemoveChar(TrimSpaces(selection), " ");
        // Compared with == so a failure prints only the size rather than two strings of up to
        // 200001 bytes.
        EXPECT_TRUE(SelectionBytes(selection) == HexToChar(packed)) << size;
        EXPECT_EQ(SelectionByteCount(selection), HexToChar(packed).size()) << size;
    }
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
}

}  // namespace
}  // namespace tramlix::test
