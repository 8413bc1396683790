#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Texts of the settings file read as numbers, as the settings' readers expect:
// blanks around the number allowed, an optional sign, decimals rounded to the
// nearest whole number (halves to even). Any other text, an empty one included,
// holds no number.
namespace tramlix {

std::optional<double> ParseNumber(std::string_view text);

// The number rounded, and only when it fits the target's width.
std::optional<std::int32_t> ToInt32(std::string_view text);
std::optional<std::int16_t> ToInt16(std::string_view text);

// A flag: a number other than 0 is true, 0 is false.
std::optional<bool> ToFlag(std::string_view text);

}  // namespace tramlix
