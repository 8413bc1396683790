#pragma once

#include <filesystem>
#include <string>

namespace tramlix {

// A path as the logic's texts carry it: Windows-1252 bytes, a character that
// has no such byte becoming '?'.
std::string PathText(const std::filesystem::path& path);

// UTF-8 to Windows-1252 bytes, likewise; a sequence that is not well formed
// (overlong, a surrogate, past U+10FFFF, cut short) gives one '?' per maximal subpart.
std::string Utf8ToCp1252(std::u8string_view utf8);

}  // namespace tramlix
