/*
 * Parses single lines of the settings file and compares names by ASCII-only case folding; values
 * are cleaned in a fixed order before being handed back.
 */
#include "settings/ini_lines.h"

#include <algorithm>

namespace tramlix::ini_detail {
namespace {

// Only A to Z fold; bytes from 0x80 up compare as they are, whatever the locale or code page.
unsigned char LowerAscii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

std::string_view CutAtNul(std::string_view s) { return s.substr(0, s.find('\0')); }

// Both ends must carry the same quote: "abc' stays as it is, and so does a lone ".
std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Length first, then folded bytes: "ab" comes before "ABC", and neither of "Ab" and "aB" comes
// before the other, in keeping with SameName.
bool NameBefore(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    // The last ']' closes the name, so "[a]b]" names "a]b" and "[x] ; note" names "x".
    const std::size_t close = t.rfind(']');
    if (close == 0 || close == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || SectionName(t)) return std::nullopt;
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // Split at the first '=', so "k = a=b" gives key "k" and value "a=b".
    return KeyLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

std::string ValueRead(std::string_view value) {
    // Trimmed before unquoting, so "  a  " in quotes keeps its inner blanks.
    return Limited(Unquote(Trim(CutAtNul(value))));
}

std::string Limited(std::string_view s) { return std::string(s.substr(0, kMaxValue)); }

}  // namespace tramlix::ini_detail
