#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Selected text as the Functions menu reads it. The packed form of a selection
// is the selection with the spaces at either end trimmed and every other space
// removed (line breaks and all other characters stay); its bytes are HexToChar
// of the packed form. A selection can be the whole of a very large display, so
// these work through it a piece at a time and append to the caller's text:
// no temporary as large as the selection.
namespace tramlix {

// Appends the bytes of the selection.
void AppendSelectionBytes(std::string& out, std::string_view selection);
std::string SelectionBytes(std::string_view selection);
// How many bytes the selection has: half its packed form, rounded up.
std::size_t SelectionByteCount(std::string_view selection);
// The selection without the spaces at either end.
std::string_view TrimSpaces(std::string_view selection);

// Appends convert(piece) for consecutive pieces of `in`; for a conversion that
// works byte by byte or pair by pair (an even piece size) this is the
// conversion of the whole.
template <typename Convert>
void AppendInPieces(std::string& out, std::string_view in, Convert&& convert,
                    std::size_t piece = std::size_t{1} << 16) {
    for (std::size_t at = 0; at < in.size(); at += piece) out += convert(in.substr(at, piece));
}

}  // namespace tramlix
