#pragma once

#include <array>
#include <cstdint>

// Windows-1252, the character set of every text of the program: the one table
// between its bytes and Unicode.
namespace tramlix {

namespace cp1252_detail {
// Bytes 80..9F; the rest of the code page equals Latin-1. The five bytes that
// the code page leaves undefined (81, 8D, 8F, 90, 9D) stand for the control
// characters of the same code, as Windows maps them, so every byte survives a
// trip to Unicode and back.
inline constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace cp1252_detail

// The character each byte stands for.
inline constexpr std::array<char16_t, 256> kCp1252ToUnicode = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<char16_t>(b);
    for (int i = 0; i < 32; ++i) table[0x80 + i] = cp1252_detail::kHigh[i];
    return table;
}();

// The byte of a character, '?' for one that has none.
constexpr char UnicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (cp1252_detail::kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace tramlix
