#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The hex view's text: lines of 16 bytes, each as two lower-case hex digits and
// a space, then "  |  ", the bytes as characters, CR LF.
namespace tramlix {

inline constexpr std::size_t kHexBlockSize = 1024;
inline constexpr std::size_t kHexLineBytes = 16;
inline constexpr std::size_t kHexLineSize = 71;

// The character that the dump shows for a byte: '.' for the bytes that have no
// sign of their own (controls, the space, 127 to 129, 141 to 144, 157, 158).
char HexViewChar(unsigned char byte);

// The most a dump of a file of `length` bytes can take.
std::uint64_t HexDumpSize(std::uint64_t length);

// The bytes of one block as dump text: a line for every 16 bytes, and the hex
// pairs of the bytes left over (fewer than 16) after them. Returns the text's
// end; `out` must hold HexBlockTextSize(block.size()) bytes.
char* HexBlockText(std::string_view block, char* out);
constexpr std::size_t HexBlockTextSize(std::size_t bytes) {
    return bytes / kHexLineBytes * kHexLineSize + bytes % kHexLineBytes * 3;
}

// What completes the last line of a dump whose final bytes (1 to 15) do not
// fill a line: blanks up to the bar, the bar, and those bytes as characters.
std::string HexLastLineTail(std::string_view lastBytes);

}  // namespace tramlix
