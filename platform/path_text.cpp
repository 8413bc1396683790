#include "platform/path_text.h"

#include <cstdint>

#include "platform/cp1252.h"

namespace tramlix {
namespace {

// Length of the sequence that `lead` starts, 0 when it starts none.
std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string Utf8ToCp1252(std::u8string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        const std::size_t length = SequenceLength(lead);
        bool valid = length != 0 && i + length <= utf8.size();
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += UnicodeToCp1252(c);
        i += length;
    }
    return out;
}

std::string PathText(const std::filesystem::path& path) { return Utf8ToCp1252(path.u8string()); }

}  // namespace tramlix
