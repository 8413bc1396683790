#include "workspace/find_last_before.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>

namespace tramlix {
namespace {

using Table = std::array<unsigned char, 256>;

constexpr Table kUpper = [] {
    Table upper{};
    for (int b = 0; b < 256; ++b) upper[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) upper[b] = static_cast<unsigned char>(b - 0x20);
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7) upper[b] = static_cast<unsigned char>(b - 0x20);  // not the division sign
    upper[0x9A] = 0x8A;  // š Š
    upper[0x9C] = 0x8C;  // œ Œ
    upper[0x9E] = 0x8E;  // ž Ž
    upper[0xFF] = 0x9F;  // ÿ Ÿ
    return upper;
}();

// The other byte of the same upper case, or the byte itself. No upper case
// stands for more than two bytes, so a pair of bytes covers every match.
constexpr Table kOtherCase = [] {
    Table other{};
    for (int b = 0; b < 256; ++b) {
        other[b] = static_cast<unsigned char>(b);
        for (int o = 0; o < 256; ++o)
            if (o != b && kUpper[o] == kUpper[b]) other[b] = static_cast<unsigned char>(o);
    }
    return other;
}();

constexpr bool AtMostTwoPerCase() {
    for (int u = 0; u < 256; ++u) {
        int count = 0;
        for (int b = 0; b < 256; ++b) count += kUpper[b] == u;
        if (count > 2) return false;
    }
    return true;
}
static_assert(AtMostTwoPerCase());

// A guess at how common each byte is in serial traffic and in text: the scan
// looks for the least common byte of the search text, so it stops rarely.
constexpr std::array<unsigned char, 256> kCommonness = [] {
    std::array<unsigned char, 256> rank{};
    for (int b = 0; b < 256; ++b) rank[b] = b >= 0x20 && b < 0x7F ? 20 : 5;
    for (int b = '0'; b <= '9'; ++b) rank[b] = 60;
    // English letter frequencies, most common first.
    constexpr std::string_view kLetters = "ETAOINSRHLDCUMFPGWYBVKXJQZ";
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const auto weight = static_cast<unsigned char>(90 - 3 * i);
        rank[static_cast<unsigned char>(kLetters[i])] = weight;
        rank[static_cast<unsigned char>(kLetters[i] + 0x20)] = weight;
    }
    rank[' '] = 100;
    rank['\r'] = rank['\n'] = 50;
    return rank;
}();

unsigned char Upper(char c) { return kUpper[static_cast<unsigned char>(c)]; }

// 8 bytes at a time, without branches per byte.
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;

// The high bit of every byte of x that is zero, exactly (no carry crosses a byte).
std::uint64_t ZeroBytes(std::uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); }

std::uint64_t Load(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Index in its word of the byte marked by the highest set bit of a mask,
// counted in memory order.
std::size_t HighestMarkedByte(std::uint64_t mask) {
    const auto byte = static_cast<std::size_t>(63 - std::countl_zero(mask)) / 8;
    if constexpr (std::endian::native == std::endian::big) return 7 - byte;
    return byte;
}

// Clears the mark of that byte.
std::uint64_t Unmark(std::uint64_t mask, std::size_t byteInWord) {
    const std::size_t byte =
        std::endian::native == std::endian::big ? 7 - byteInWord : byteInWord;
    return mask & ~(std::uint64_t{0x80} << (8 * byte));
}

class BackwardScan {
public:
    BackwardScan(std::string_view text, std::string_view search)
        : text_(text), search_(search.size(), '\0') {
        std::transform(search.begin(), search.end(), search_.begin(),
                       [](char c) { return static_cast<char>(Upper(c)); });
        anchor_ = 0;
        for (std::size_t i = 1; i < search.size(); ++i)
            if (kCommonness[Upper(search[i])] < kCommonness[Upper(search[anchor_])]) anchor_ = i;
        const unsigned char a = Upper(search[anchor_]);
        first_ = a;
        second_ = kOtherCase[a];
    }

    // The last start in [0, lastStart] where the search text matches; -1 for none.
    std::int64_t lastMatch(std::size_t lastStart) const {
        // A byte without a second case needs half the work.
        return first_ == second_ ? scan<false>(lastStart) : scan<true>(lastStart);
    }

private:
    template <bool TwoCases>
    std::int64_t scan(std::size_t lastStart) const {
        const std::size_t lo = anchor_;  // anchor positions scanned: [lo, hi)
        std::size_t hi = lastStart + anchor_ + 1;
        const std::uint64_t a = kOnes * first_;
        const std::uint64_t b = kOnes * second_;
        auto marks = [&](const char* p) {
            const std::uint64_t word = Load(p);
            if constexpr (TwoCases) return ZeroBytes(word ^ a) | ZeroBytes(word ^ b);
            return ZeroBytes(word ^ a);
        };
        // 32 bytes a turn; a turn with no candidate costs no branch per byte.
        while (hi - lo >= 32) {
            const char* p = text_.data() + hi - 32;
            const std::uint64_t m3 = marks(p + 24), m2 = marks(p + 16), m1 = marks(p + 8),
                                m0 = marks(p);
            if ((m0 | m1 | m2 | m3) != 0) {
                const std::uint64_t words[4] = {m0, m1, m2, m3};
                for (std::size_t w = 4; w-- > 0;)
                    if (const std::int64_t hit = matchIn(words[w], hi - 32 + 8 * w); hit >= 0)
                        return hit;
            }
            hi -= 32;
        }
        while (hi > lo) {
            --hi;
            const auto c = static_cast<unsigned char>(text_[hi]);
            if ((c == first_ || c == second_) && matchesAt(hi - anchor_))
                return static_cast<std::int64_t>(hi - anchor_);
        }
        return -1;
    }

    std::int64_t matchIn(std::uint64_t mask, std::size_t wordStart) const {
        while (mask != 0) {
            const std::size_t byte = HighestMarkedByte(mask);
            const std::size_t start = wordStart + byte - anchor_;
            if (matchesAt(start)) return static_cast<std::int64_t>(start);
            mask = Unmark(mask, byte);
        }
        return -1;
    }

    bool matchesAt(std::size_t start) const {
        for (std::size_t i = 0; i < search_.size(); ++i)
            if (Upper(text_[start + i]) != static_cast<unsigned char>(search_[i])) return false;
        return true;
    }

    std::string_view text_;
    std::string search_;  // in upper case
    std::size_t anchor_;  // the search text's least common byte
    unsigned char first_, second_;  // its two cases
};

}  // namespace

char UpperCase1252(char c) { return static_cast<char>(Upper(c)); }

std::int64_t FindLastBefore(std::string_view Text, std::string_view SearchText, std::int64_t Limit) {
    if (Limit < 1 || Text.empty() || SearchText.size() > Text.size()) return 0;
    const auto length = static_cast<std::int64_t>(Text.size());
    if (SearchText.empty()) return std::min(Limit, length);
    // 0-based: the last start at which the whole search text still fits.
    const auto lastStart = static_cast<std::size_t>(
        std::min(Limit - 1, length - static_cast<std::int64_t>(SearchText.size())));
    return BackwardScan(Text, SearchText).lastMatch(lastStart) + 1;
}

}  // namespace tramlix
