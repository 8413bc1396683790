#include <gtest/gtest.h>

#include <ostream>

#include "platform/serial_settings.h"

namespace tramlix {

// Readable failures instead of raw bytes.
void PrintTo(const SerialSettings& s, std::ostream* out) {
    *out << s.baudRate << " parity " << static_cast<int>(s.parity) << " data " << s.dataBits
         << " stop " << static_cast<int>(s.stopBits);
}

namespace {

// Which texts are refused is checked on every serial object (the contract tests);
// here, what an accepted text gives.
TEST(SerialSettingsParse, GivesEachField) {
    const struct {
        const char* text;
        SerialSettings expected;
    } cases[] = {
        {"9600,n,8,1", {9600, Parity::None, 8, StopBits::One}},
        {"19200,E,7,1.5", {19200, Parity::Even, 7, StopBits::OneAndHalf}},
        {"300,o,5,2", {300, Parity::Odd, 5, StopBits::Two}},
        {"1,M,6,1", {1, Parity::Mark, 6, StopBits::One}},
        {"2147483647,s,8,2", {2147483647, Parity::Space, 8, StopBits::Two}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSerialSettings(c.text), c.expected) << c.text;
}

TEST(SerialSettingsFrame, OneAndAHalfStopBitsOnlyOnFiveBitFrames) {
    for (const int bits : {5, 6, 7, 8}) {
        EXPECT_TRUE(FrameIsSendable({9600, Parity::None, bits, StopBits::One})) << bits;
        EXPECT_TRUE(FrameIsSendable({9600, Parity::None, bits, StopBits::Two})) << bits;
        EXPECT_EQ(FrameIsSendable({9600, Parity::None, bits, StopBits::OneAndHalf}), bits == 5)
            << bits;
    }
}

}  // namespace
}  // namespace tramlix
