#pragma once

#include <cstdint>
#include <string_view>

namespace tramlix {

// The 1-based start of the last occurrence of SearchText in Text that starts at
// or before Limit, without regard to letter case (the Windows-1252 upper-case
// mapping); 0 when there is none. Overlapping occurrences all count. An empty
// SearchText occurs at every position of a non-empty Text. Scans backwards from
// Limit over the text in place: a hit near Limit costs what lies between.
std::int64_t FindLastBefore(std::string_view Text, std::string_view SearchText, std::int64_t Limit);

// A byte in upper case, as Windows-1252 maps it (a-z, the accented letters,
// š œ ž ÿ); every other byte is its own upper case.
char UpperCase1252(char c);

}  // namespace tramlix
