#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "settings/trim.h"

// How one line of the settings file reads: shared by the reader and the writer so
// that both see the same sections and keys.
namespace tramlix::ini_detail {

inline constexpr std::size_t kMaxValue = 254;  // the caller's buffer of 255 less its NUL

// Equal without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);

// A fixed order of names (shorter first, then without regard to ASCII case) in which
// the names that SameName finds equal are equivalent.
bool NameBefore(std::string_view a, std::string_view b);

// The name of a "[name]" header line (text after the last ']' is ignored).
std::optional<std::string_view> SectionName(std::string_view line);

struct KeyLine {
    std::string_view name, value;
};

// A "name=value" line that is neither a header nor a ';' comment.
std::optional<KeyLine> ParseKeyLine(std::string_view line);

// What a key line's value reads as: cut at a NUL byte, trimmed, stripped of one pair
// of enclosing quotes, cut at kMaxValue characters.
std::string ValueRead(std::string_view value);

// At most kMaxValue characters of `s`.
std::string Limited(std::string_view s);

}  // namespace tramlix::ini_detail
