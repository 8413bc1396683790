#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Texts of the settings file read as numbers.
namespace tramlix {

// A whole decimal number with an optional sign, blanks around it allowed;
// nothing for any other text, an empty one included.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

// The same, and only when it fits the target's width.
std::optional<std::int32_t> ToInt32(std::string_view text);
std::optional<std::int16_t> ToInt16(std::string_view text);

// A flag: a number other than 0 is true, 0 is false; any other text is nothing.
std::optional<bool> ToFlag(std::string_view text);

}  // namespace tramlix
