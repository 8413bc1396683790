/*
 * Tests the text conversions on byte strings: bytes to blank-separated hex, mixed hex and
 * characters, hex pairs back to bytes, character removal, BCC, binary digits and checksum. Tables
 * pin single cases. Property tests run over a fixed set of random texts and check the functions
 * against each other: round trips, and the relation between BCC modes. Tokens splits the
 * blank-prefixed output so that bytes can be compared one by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "conversions/conversions.h"

namespace tramlix {
namespace {

using namespace std::string_literals;

struct TextCase {
    std::string input;
    std::string expected;
};

// Holds each byte value from 0 to 255 once, in order.
std::string AllBytes() {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    return all;
}

std::vector<std::string> RandomTexts() {
    // The fixed seed gives the same texts on every run, so a failure can be reproduced.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // 202 texts in all: the empty text, every byte, and one random text for each length from 1 to
    // 200.
    std::vector<std::string> texts{"", AllBytes()};
    for (std::size_t length = 1; length <= 200; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(byte(rng));
        texts.push_back(text);
    }
    return texts;
}

// Splits " 41 42" into {"41", "42"}. An empty text gives no tokens.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    for (std::size_t start = 0; start < text.size();) {
        EXPECT_EQ(text[start], ' ') << "each token follows one blank";
        // find gives npos when no blank follows; min clamps it so the last token runs to the end.
        const std::size_t end = std::min(text.find(' ', start + 1), text.size());
        tokens.push_back(text.substr(start + 1, end - start - 1));
        start = end;
    }
    return tokens;
}

TEST(Hexconvert, Table) {
    // Each byte becomes a blank and two upper-case hex digits, whatever its value.
    const TextCase cases[] = {
        {"", ""},
        {"AB", " 41 42"},
        {" ", " 20"},
        {"\x00\x0A\xFF"s, " 00 0A FF"},  // one digit gets its leading zero
        {"\x0F\x10", " 0F 10"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hexconvert(c.input), c.expected) << c.expected;
}

TEST(HEXASCIIconvert, Table) {
    // Characters from '!' to '}' stand as themselves. The blank, '~', DEL, controls and high bytes
    // become hex, as "AB C~" gives " A B 20 C 7E".
    const TextCase cases[] = {
        {"", ""},
        {"AB C~", " A B 20 C 7E"},
        {"!}", " ! }"},
        {" ", " 20"},
        {"\x7F\x80\xFF", " 7F 80 FF"},
        {"\x00\x0D\x0A"s, " 00 0D 0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(HEXASCIIconvert(c.input), c.expected) << c.expected;
}

TEST(HEXASCIIconvert, EachByteIsItselfOrItsHexconvertDigits) {
    for (const auto& text : RandomTexts()) {
        const auto mixed = Tokens(HEXASCIIconvert(text));
        const auto hex = Tokens(Hexconvert(text));
        ASSERT_EQ(mixed.size(), text.size());
        ASSERT_EQ(hex.size(), text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            // Both bounds are strict, so the blank (32) and '~' (126) take the hex branch.
            if (byte > 32 && byte < 126)
                EXPECT_EQ(mixed[i], std::string(1, text[i])) << int{byte};
            else
                EXPECT_EQ(mixed[i], hex[i]) << int{byte};
        }
    }
}

TEST(HexToChar, Table) {
    // Input is taken in pairs by position, and digits may be upper or lower case. A non-hex
    // character ends the number, so "4G" gives 4 and "G4" gives 0. Leading blank, tab or newline
    // is skipped, but a carriage return is not.
    const TextCase cases[] = {
        {"", ""},
        {"41", "A"},
        {"4a", "J"},
        {"4A", "J"},
        {"ff", "\xFF"},
        {"00", "\x00"s},
        {"4G", "\x04"},
        {"G4", "\x00"s},
        {"ZZ", "\x00"s},
        {" 4", "\x04"},
        {"4 ", "\x04"},
        {"\t4", "\x04"},
        {"4\n", "\x04"},
        {"\r4", "\x00"s},  // a carriage return is not skipped: it ends the number
        {"414", "A\x04"},  // odd last digit
        {"41 42", "A\x04\x02"},  // pairs by position: "41", " 4", "2"
        {"-1", "\x00"s},
    };
    for (const auto& c : cases) EXPECT_EQ(HexToChar(c.input), c.expected) << '"' << c.input << '"';
}

TEST(RemoveChar, Table) {
    struct Case {
        std::string text, removed, expected;
    };
    // Every occurrence of the removed text goes; an empty removed text changes nothing. The "s"
    // literals keep the embedded NUL in both texts.
    const Case cases[] = {
        {"abc", " ", "abc"},
        {"", " ", ""},
        {" 4 1 ", " ", "41"},
        {" 41 42 ", " ", "4142"},
        {"   ", " ", ""},
        {"a\tb\xA0", " ", "a\tb\xA0"},  // tab and no-break space are not blanks
        {"aAa", "a", "A"},  // case counts
        {"a\0b"s, "\0"s, "ab"},
        {"abc", "", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveChar(c.text, c.removed), c.expected) << '"' << c.text << '"';
}

TEST(Conversions, HexRoundTripGivesTheBytesBack) {
    for (const auto& text : RandomTexts()) {
        // Hexconvert with its blanks removed, then HexToChar, must give the original bytes back
        // for every text, the empty one included.
        const std::string packed = RemoveChar(Hexconvert(text), " ");
        ASSERT_EQ(HexToChar(packed), text);
        std::string lower = packed;
        // Only A to F are lowered; digits stay as they are.
        for (char& c : lower)
            if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        ASSERT_EQ(HexToChar(lower), text);
    }
}

TEST(GetBCC, Table) {
    struct Case {
        std::string source;
        int mode;
        std::string expected;
    };
    // Mode 1 gives the XOR of all bytes as one byte, mode 2 gives it as two upper-case hex digits,
    // and any other mode gives an empty text. "AB": 0x41 XOR 0x42 = 0x03.
    const Case cases[] = {
        {"", 1, "\x00"s},
        {"", 2, "00"},
        {"AB", 1, "\x03"},
        {"AB", 2, "03"},
        {"AB", 3, ""},
        {"AB", 0, ""},
        {"\x3A", 2, "3A"},
        {"\x05", 2, "05"},
        {"\xFF\x0F", 2, "F0"},
        {"\x80\x80", 1, "\x00"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetBCC(c.source, c.mode), c.expected) << c.mode << " \"" << c.source << '"';
}

TEST(GetBCC, ModeTwoIsTheHexOfModeOneAndTheCodeCancelsItself) {
    for (const auto& text : RandomTexts()) {
        const std::string bcc = GetBCC(text, 1);
        ASSERT_EQ(bcc.size(), 1u);
        EXPECT_EQ(" " + GetBCC(text, 2), Hexconvert(bcc));
        // A text followed by its own BCC XORs to zero.
        EXPECT_EQ(GetBCC(text + bcc, 1), "\x00"s);
    }
}

TEST(DecToBin, Table) {
    struct Case {
        std::int32_t value;
        int width;
        std::string expected;
        int widthAfter;
    };
    const std::string z8(8, '0');
    // The width is passed by reference and widened in steps of 8 while 2^width - 1 < value. For
    // 256: 255 < 256 widens 8 to 16, and 65535 < 256 is false, so 16 digits. Negative values keep
    // the width and give its low bits: -255 gives 00000001.
    const Case cases[] = {
        {0, 8, z8, 8},
        {5, 8, "00000101", 8},
        {255, 8, "11111111", 8},
        {256, 8, "0000000100000000", 16},
        {65535, 8, std::string(16, '1'), 16},
        {65536, 8, "00000001" + std::string(16, '0'), 24},
        {(1 << 24) - 1, 8, std::string(24, '1'), 24},
        {1 << 24, 8, "00000001" + std::string(24, '0'), 32},
        {INT32_MAX, 8, "0" + std::string(31, '1'), 32},
        {-1, 8, "11111111", 8},
        {-256, 8, z8, 8},
        {-255, 8, "00000001", 8},
        {INT32_MIN, 8, z8, 8},
        // Other starting widths: widened in steps of 8 as long as 2^width - 1 < value.
        {2, 1, "000000010", 9},
        {0, 0, "", 0},
        {5, -3, "00101", 5},
        {-1, -3, "", -3},
        {7, INT_MIN, "00000111", 8},
        {1, 40, std::string(39, '0') + "1", 40},
    };
    for (const auto& c : cases) {
        // The width is copied because DecToBin changes it; widthAfter checks the result.
        int width = c.width;
        EXPECT_EQ(DecToBin(c.value, width), c.expected) << c.value << " width " << c.width;
        EXPECT_EQ(width, c.widthAfter) << c.value << " width " << c.width;
    }
}

TEST(CheckSum, Table) {
    // The checksum is the byte sum mod 256 as one byte: 0x41 + 0x42 = 0x83, and 0xFF + 0x02 =
    // 0x101 gives 0x01.
    const TextCase cases[] = {
        {"", "\x00"s},
        {"AB", "\x83"},
        {"\xFF\x02", "\x01"},  // no carry folding
        {std::string(256, '\x01'), "\x00"s},
        {std::string(1000, '\xFF'), "\x18"},  // 255000 mod 256
    };
    for (const auto& c : cases) EXPECT_EQ(CheckSum(c.input), c.expected) << c.input.size();
}

// The old 16-bit counters are gone: long texts are handled in full.
TEST(Conversions, LongInputsAreHandledInFull) {
    constexpr std::size_t kLength = 100'000;
    std::string hex;
    // 100000 hex characters decode to 50000 bytes. The last pair, at odd i, is "7e", and the one
    // before it is "41", hence "A~".
    for (std::size_t i = 0; i < kLength / 2; ++i) hex += (i % 2 == 0) ? "41" : "7e";
    const std::string bytes = HexToChar(hex);
    ASSERT_EQ(bytes.size(), kLength / 2);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "A~");

    // Only the final blank should be removed, leaving every 'x'.
    const std::string spaced = std::string(kLength - 1, 'x') + " ";
    EXPECT_EQ(RemoveChar(spaced, " "), std::string(kLength - 1, 'x'));

    std::string ones(kLength, '\x01');
    ones.back() = '\x02';
    EXPECT_EQ(GetBCC(ones, 2), "03");  // 99999 ones XOR to 1, then XOR 2
    EXPECT_EQ(CheckSum(std::string(kLength, '\x01')), "\xA0");  // 100000 mod 256 = 160
}

}  // namespace
}  // namespace tramlix
