#include "workspace/hex_selection.h"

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
    out.reserve(out.size() + trimmed.size() / 2 + 1);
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
    AppendSelectionBytes(bytes, selection);
    return bytes;
}

void AppendSpacedHexOfPackedForm(std::string& out, std::string_view selection) {
    const std::string_view trimmed = TrimSpaces(selection);
    out.reserve(out.size() + 3 * trimmed.size());
    AppendInPieces(out, trimmed,
                   [](std::string_view piece) { return Hexconvert(RemoveChar(piece, " ")); });
}

}  // namespace tramlix
