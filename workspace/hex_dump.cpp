/*
 * Turns raw bytes into hex view text using two tables built at compile time: each byte's hex pair
 * and the character shown for it. HexBlockText writes a full 71-byte line for each 16 bytes of a
 * block, and only the hex pairs of any bytes left over. HexLastLineTail later completes that
 * partial line, and HexDumpSize gives the total.
 */
#include "workspace/hex_dump.h"

#include <array>
#include <cstring>

namespace tramlix {
namespace {

struct Tables {
    std::array<std::array<char, 4>, 256> pair{};  // "xx " and a spare byte
    std::array<char, 256> shown{};
};

constexpr Tables MakeTables() {
    constexpr char kDigits[] = "0123456789abcdef";
    Tables t;
    for (int b = 0; b < 256; ++b) {
        t.pair[b] = {kDigits[b >> 4], kDigits[b & 15], ' ', ' '};
        const bool dot = b <= 32 || (b >= 127 && b <= 129) || (b >= 141 && b <= 144) ||
                         b == 157 || b == 158;
        t.shown[b] = dot ? '.' : static_cast<char>(b);
    }
    return t;
}

constexpr Tables kTables = MakeTables();
constexpr std::string_view kBar = "  |  ";

// Writes the hex pairs of `count` bytes: 3 bytes each.
inline char* Pairs(const unsigned char* bytes, std::size_t count, char* out) {
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(out, kTables.pair[bytes[i]].data(), 4);  // the spare byte is overwritten next
        out += 3;
    }
    return out;
}

inline char* Line(const unsigned char* bytes, char* out) {
    // One byte longer than the 48 pair characters, because Pairs copies 4 bytes for the last pair
    // too. Only the 48 reach `out`, so the spare byte never lands past the line.
    char pairs[kHexLineBytes * 3 + 1];
    Pairs(bytes, kHexLineBytes, pairs);
    std::memcpy(out, pairs, kHexLineBytes * 3);
    out += kHexLineBytes * 3;
    std::memcpy(out, kBar.data(), kBar.size());
    out += kBar.size();
    for (std::size_t i = 0; i < kHexLineBytes; ++i) out[i] = kTables.shown[bytes[i]];
    out += kHexLineBytes;
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
}

}  // namespace

char HexViewChar(unsigned char byte) { return kTables.shown[byte]; }

std::uint64_t HexDumpSize(std::uint64_t length) {
    const std::uint64_t rest = length % kHexLineBytes;
    // A partial last line is its pairs plus HexLastLineTail and has no CR LF, so it takes 53 +
    // rest. For 20 bytes: 71 + 53 + 4 = 128.
    return length / kHexLineBytes * kHexLineSize + (rest ? 53 + rest : 0);
}

char* HexBlockText(std::string_view block, char* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    const std::size_t full = block.size() / kHexLineBytes;
    for (std::size_t line = 0; line < full; ++line) out = Line(bytes + line * kHexLineBytes, out);
    const std::size_t rest = block.size() % kHexLineBytes;
    // A block is 1024 bytes, a multiple of 16, so only a block cut short at the file's end leaves
    // a rest.
    if (rest == 0) return out;
    char pairs[kHexLineBytes * 3 + 1];
    Pairs(bytes + full * kHexLineBytes, rest, pairs);
    std::memcpy(out, pairs, rest * 3);
    return out + rest * 3;
}

std::string HexLastLineTail(std::string_view lastBytes) {
    // The blanks and "     |  " put the bar in the same column as on full lines. For 4 bytes: 12
    // pair characters + 33 blanks + 5 blanks puts '|' at column 50.
    std::string tail((kHexLineBytes - 1 - lastBytes.size()) * 3, ' ');
    tail += "     |  ";
    for (char c : lastBytes) tail += kTables.shown[static_cast<unsigned char>(c)];
    return tail;
}

}  // namespace tramlix
