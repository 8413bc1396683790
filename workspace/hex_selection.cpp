#include "workspace/hex_selection.h"

#include <algorithm>

#include "conversions/conversions.h"

namespace tramlix {

std::string_view TrimSpaces(std::string_view selection) {
    const std::size_t first = selection.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return selection.substr(first, selection.find_last_not_of(' ') - first + 1);
}

// HexToChar reads pairs from the start, so the packed form can be converted an
// even number of digits at a time; an odd digit waits for the next piece.
void AppendSelectionBytes(std::string& out, std::string_view selection) {
    const std::string_view trimmed = TrimSpaces(selection);
    std::string pending;
    AppendInPieces(out, trimmed, [&](std::string_view piece) {
        pending += RemoveChar(piece, " ");
        const std::size_t even = pending.size() & ~std::size_t{1};
        std::string bytes = HexToChar(std::string_view(pending).substr(0, even));
        pending.erase(0, even);
        return bytes;
    });
    out += HexToChar(pending);  // a lone last digit
}

std::string SelectionBytes(std::string_view selection) {
    std::string bytes;
    bytes.reserve(SelectionByteCount(selection));
    AppendSelectionBytes(bytes, selection);
    return bytes;
}

std::size_t SelectionByteCount(std::string_view selection) {
    const std::string_view trimmed = TrimSpaces(selection);
    const auto spaces = static_cast<std::size_t>(std::count(trimmed.begin(), trimmed.end(), ' '));
    return (trimmed.size() - spaces + 1) / 2;
}

}  // namespace tramlix
