/*
 * Tests conversion between CP-1252 bytes and Unicode. All 256 bytes must survive the table lookup
 * and the conversion back. Utf8ToCp1252 must turn each character CP-1252 holds into its byte, and
 * each other character, or each maximal ill-formed subpart, into one '?'.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/cp1252.h"
#include "platform/path_text.h"

namespace tramlix {
namespace {

// Builds UTF-8 from raw byte values, so the cases can hold ill-formed sequences.
std::u8string Bytes(std::initializer_list<unsigned char> bytes) {
    std::u8string out;
    for (unsigned char b : bytes) out += static_cast<char8_t>(b);
    return out;
}

TEST(Cp1252Table, EveryByteSurvivesTheTripToUnicodeAndBack) {
    // kCp1252ToUnicode is indexed by byte; UnicodeToCp1252 must map each entry back to its index.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<unsigned char>(UnicodeToCp1252(kCp1252ToUnicode[b])), b) << b;
}

TEST(Utf8ToCp1252, CharactersBecomeTheirBytesAndTheRestOneQuestionMarkEach) {
    struct Case {
        const char* what;
        std::u8string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"ASCII", u8"COM1", "COM1"},
        {"Latin-1 letter", u8"caf\u00e9", "caf\xE9"},
        {"euro sign", u8"\u20ac", "\x80"},
        {"undefined byte's control", u8"\u0081", "\x81"},
        {"control the euro took", u8"\u0080", "?"},
        {"Cyrillic", u8"\u0436", "?"},
        {"outside the basic plane", u8"\U0001F600x", "?x"},
        {"lone lead byte", std::u8string(u8"a") + char8_t(0xC3), "a?"},
        {"overlong", std::u8string{char8_t(0xC0), char8_t(0x80)}, "??"},
        // Sequences that decode to a character but are not well formed: each
        // maximal subpart of them, here each byte, is one '?'.
        {"overlong slash in three bytes", Bytes({0xE0, 0x80, 0xAF}), "???"},
        {"overlong in four bytes", Bytes({0xF0, 0x80, 0x80, 0xAF}), "????"},
        {"surrogate", Bytes({0xED, 0xA0, 0x80}), "???"},
        {"past U+10FFFF", Bytes({0xF4, 0x90, 0x80, 0x80}), "????"},
        {"lead byte past F4", Bytes({0xF5, 0x80, 0x80, 0x80}), "????"},
        // A truncated sequence is one maximal subpart: one '?'.
        {"truncated three bytes before a letter", Bytes({0xE2, 0x82, 'A'}), "?A"},
        {"truncated four bytes at the end", Bytes({'a', 0xF0, 0x9F, 0x98}), "a?"},
        {"stray continuation bytes", Bytes({0x80, 0xBF, 'A'}), "??A"},
        {"highest code point", Bytes({0xF4, 0x8F, 0xBF, 0xBF}), "?"},
        {"last before the surrogates", Bytes({0xED, 0x9F, 0xBF}), "?"},
        {"two-byte sign", Bytes({0xC2, 0xA9}), "\xA9"},
    };
    // c.what names the failing case in the output.
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.what;
}

}  // namespace
}  // namespace tramlix
