#include <gtest/gtest.h>

#include <string>

#include "platform/cp1252.h"
#include "platform/path_text.h"

namespace tramlix {
namespace {

TEST(Cp1252Table, EveryByteSurvivesTheTripToUnicodeAndBack) {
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
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.what;
}

}  // namespace
}  // namespace tramlix
