#include "platform/path_text.h"

#include <cstdint>

#include "platform/cp1252.h"

namespace tramlix {
namespace {

// What a lead byte starts, by the Unicode table of well-formed sequences: how
// many continuation bytes follow, and the range of the first of them (the
// narrower ranges keep out overlong forms, surrogates and code points past
// U+10FFFF). No continuation bytes and an empty range: the byte starts nothing.
struct Lead {
    std::size_t continuations;
    std::uint8_t low;
    std::uint8_t high;
};

Lead LeadOf(std::uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
    if (b == 0xE0) return {2, 0xA0, 0xBF};
    if (b == 0xED) return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
    if (b == 0xF0) return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
    if (b == 0xF4) return {3, 0x80, 0x8F};
    return {0, 1, 0};
}

}  // namespace

// A sequence that is not well formed gives one '?' for each of its maximal
// subparts (the longest start of a well-formed sequence), as Unicode recommends.
std::string Utf8ToCp1252(std::u8string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[i++]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            continue;
        }
        const Lead form = LeadOf(lead);
        char32_t c = lead & (0x3F >> form.continuations);
        std::size_t taken = 0;
        for (; taken < form.continuations && i < utf8.size(); ++taken, ++i) {
            const auto next = static_cast<std::uint8_t>(utf8[i]);
            const std::uint8_t low = taken == 0 ? form.low : 0x80;
            const std::uint8_t high = taken == 0 ? form.high : 0xBF;
            if (next < low || next > high) break;
            c = (c << 6) | (next & 0x3F);
        }
        out += form.continuations != 0 && taken == form.continuations ? UnicodeToCp1252(c) : '?';
    }
    return out;
}

std::string PathText(const std::filesystem::path& path) { return Utf8ToCp1252(path.u8string()); }

}  // namespace tramlix
