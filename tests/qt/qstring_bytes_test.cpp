#include <gtest/gtest.h>

#include <string>

#include "qt/base/qstring_bytes.h"

namespace tramlix::qt {
namespace {

TEST(Cp1252, EveryByteSurvivesTheTripToQStringAndBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const QString text = BytesToQString(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(QStringToBytes(text), all);
}

TEST(Cp1252, HighBytesAreTheirCharacters) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    for (const Case c : {Case{0x80, 0x20AC}, Case{0x81, 0x0081}, Case{0x8A, 0x0160},
                         Case{0x9F, 0x0178}, Case{0xA0, 0x00A0}, Case{0xE9, 0x00E9},
                         Case{0x41, 0x0041}, Case{0x00, 0x0000}}) {
        EXPECT_EQ(ByteToQChar(static_cast<char>(c.byte)).unicode(), c.unicode) << int(c.byte);
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeOneQuestionMarkEach) {
    // U+0080 is a C1 control the code page gives to the euro sign; U+1F600 is one
    // character of two UTF-16 units.
    const QString text = QString::fromUtf8("a\u20ac\u0436\u0080\U0001F600b");
    EXPECT_EQ(QStringToBytes(text), "a\x80??" "?b");
    EXPECT_EQ(QStringToBytes(QString(QChar(0xD800))), "?");  // a lone surrogate
}

}  // namespace
}  // namespace tramlix::qt
