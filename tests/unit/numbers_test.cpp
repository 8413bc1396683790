/*
 * Checks the three text converters against one table. Each row gives a text and what ToInt16,
 * ToInt32 and ToFlag should return, with nullopt meaning the text is refused.
 */
#include <gtest/gtest.h>

#include "port_link/numbers.h"

namespace tramlix {
namespace {

TEST(SettingsNumbers, Table) {
    // Each row's three fields hold the expected results. Halves round to even ("2.5" gives 2,
    // "3.5" gives 4). "40000" fits only the 32-bit result, and "3000000000" fits neither, yet it
    // still yields a flag. Empty text, hex, nan, inf and trailing text are refused by all three.
    const struct {
        const char* text;
        std::optional<std::int16_t> int16;
        std::optional<std::int32_t> int32;
        std::optional<bool> flag;
    } cases[] = {
        {"1", 1, 1, true},
        {" 42 ", 42, 42, true},
        {"+1", 1, 1, true},
        {"-1", -1, -1, true},
        {"0", 0, 0, false},
        {"2048.0", 2048, 2048, true},
        {"2.5", 2, 2, true},  // halves to even
        {"3.5", 4, 4, true},
        {"1e3", 1000, 1000, true},
        {"40000", std::nullopt, 40000, true},
        {"-32769", std::nullopt, -32769, true},
        {"3000000000", std::nullopt, std::nullopt, true},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt, std::nullopt},
    };
    // The text is streamed after each expectation, so a failure names its row.
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.text), c.int16) << c.text;
        EXPECT_EQ(ToInt32(c.text), c.int32) << c.text;
        EXPECT_EQ(ToFlag(c.text), c.flag) << c.text;
    }
}

}  // namespace
}  // namespace tramlix
