/*
 * Turns settings texts into numbers. ParseNumber trims the text, drops one leading plus and parses
 * the rest as a finite double. Whole rounds that value and accepts it only inside the target
 * type's range.
 */
#include "port_link/numbers.h"

#include "settings/trim.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace tramlix {
namespace {

template <typename T>
std::optional<T> Whole(std::string_view text) {
    const auto number = ParseNumber(text);
    if (!number) return std::nullopt;
    // Under the default rounding mode, for ToInt16 "32767.4" becomes 32767 and passes, while
    // "32767.5" becomes 32768 and fails the range check.
    const double rounded = std::nearbyint(*number);  // halves to even
    if (rounded < std::numeric_limits<T>::min() || rounded > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(rounded);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    // Only one plus is removed, and from_chars reads a minus but never a plus. So "-7" parses and
    // "++7" does not.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.'))
        return std::nullopt;  // "inf", "nan" and the like are no numbers here
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A partial read fails: "1.2.3" stops after "1.2". "1e999" fails with an out-of-range error.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ToInt32(std::string_view text) { return Whole<std::int32_t>(text); }

std::optional<std::int16_t> ToInt16(std::string_view text) { return Whole<std::int16_t>(text); }

std::optional<bool> ToFlag(std::string_view text) {
    const auto number = ParseNumber(text);
    if (!number) return std::nullopt;
    return *number != 0;
}

}  // namespace tramlix
