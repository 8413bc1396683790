#pragma once

#include <string_view>

namespace tramlix {

// Without leading and trailing blanks and tabs, as the settings file's names
// and values are read.
constexpr std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace tramlix
