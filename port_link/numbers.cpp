#include "port_link/numbers.h"

#include <charconv>
#include <limits>

namespace tramlix {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

template <typename T>
std::optional<T> Narrow(std::optional<std::int64_t> value) {
    if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(*value);
}

}  // namespace

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ToInt32(std::string_view text) {
    return Narrow<std::int32_t>(ParseWholeNumber(text));
}

std::optional<std::int16_t> ToInt16(std::string_view text) {
    return Narrow<std::int16_t>(ParseWholeNumber(text));
}

std::optional<bool> ToFlag(std::string_view text) {
    text = Trim(text);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value != 0;
}

}  // namespace tramlix
