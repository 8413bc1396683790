#include "conversions/conversions.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace tramlix {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Two upper-case hex digits of a byte (the digits always come padded to two).
void AppendHex2(std::string& out, unsigned char byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

// The fragment of each byte in four bytes, to be copied whole: a blank and the
// two hex digits (the fourth byte is overwritten by what follows).
struct Fragments {
    std::array<std::array<char, 4>, 256> spacedHex{};
    std::array<std::array<char, 4>, 256> mixed{};  // a blank and the character for 33..125
    std::array<unsigned char, 256> mixedLength{};
};

constexpr Fragments kFragments = [] {
    Fragments f;
    for (int b = 0; b < 256; ++b) {
        f.spacedHex[b] = {' ', kHexDigits[b >> 4], kHexDigits[b & 0x0F], ' '};
        const bool itself = b > 32 && b < 126;
        f.mixed[b] = itself ? std::array<char, 4>{' ', static_cast<char>(b), ' ', ' '} : f.spacedHex[b];
        f.mixedLength[b] = itself ? 2 : 3;
    }
    return f;
}();

// Value of each byte as a hex digit, -1 for a byte that is not one.
constexpr std::array<signed char, 256> kDigitValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) {
        values['A' + d] = static_cast<signed char>(10 + d);
        values['a' + d] = static_cast<signed char>(10 + d);
    }
    return values;
}();

int HexDigitValue(char c) { return kDigitValues[static_cast<unsigned char>(c)]; }

bool IsIgnoredInPair(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Value of one digit pair (or a lone last digit).
unsigned char ReadPair(std::string_view pair) {
    int value = 0;
    for (char c : pair) {
        if (IsIgnoredInPair(c)) continue;
        const int digit = HexDigitValue(c);
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    return static_cast<unsigned char>(value);
}

unsigned char Xor(std::string_view bytes) {
    unsigned char bcc = 0;
    for (char c : bytes) bcc ^= static_cast<unsigned char>(c);
    return bcc;
}

}  // namespace

// These run on whole received blocks and hex views of large files, so they write
// straight into a buffer sized once, four bytes at a time (one to spare at the end).
std::string Hexconvert(std::string_view str) {
    std::string out(str.size() * 3 + 1, ' ');
    char* p = out.data();
    for (char c : str) {
        std::memcpy(p, kFragments.spacedHex[static_cast<unsigned char>(c)].data(), 4);
        p += 3;
    }
    out.pop_back();
    return out;
}

std::string HEXASCIIconvert(std::string_view str) {
    std::string out(str.size() * 3 + 1, ' ');
    char* p = out.data();
    for (char c : str) {
        const auto byte = static_cast<unsigned char>(c);
        std::memcpy(p, kFragments.mixed[byte].data(), 4);
        p += kFragments.mixedLength[byte];
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

std::string HexToChar(std::string_view Data) {
    std::string out((Data.size() + 1) / 2, '\0');
    std::size_t o = 0;
    for (std::size_t i = 0; i < Data.size(); i += 2) {
        const int high = HexDigitValue(Data[i]);
        const int low = i + 1 < Data.size() ? HexDigitValue(Data[i + 1]) : -1;
        // Two plain digits are the usual pair; anything else goes the slow way.
        out[o++] = static_cast<char>(high >= 0 && low >= 0 ? high * 16 + low
                                                           : ReadPair(Data.substr(i, 2)));
    }
    return out;
}

std::string RemoveChar(std::string_view sText, std::string_view sChar) {
    if (sChar.empty()) return std::string(sText);
    if (sChar.size() == 1) {
        // One byte, as in spaced hex text: up to its first occurrence in one
        // copy, then every byte is copied and only the kept ones advance,
        // without a branch per byte.
        const std::size_t first = sText.find(sChar.front());
        if (first == std::string_view::npos) return std::string(sText);
        std::string out(sText.substr(0, first));
        out.resize(sText.size());
        char* p = out.data() + first;
        for (char c : sText.substr(first)) {
            *p = c;
            p += c != sChar.front();
        }
        out.resize(static_cast<std::size_t>(p - out.data()));
        return out;
    }
    std::string out;
    out.reserve(sText.size());
    std::size_t start = 0;
    for (std::size_t hit; (hit = sText.find(sChar, start)) != std::string_view::npos;
         start = hit + sChar.size())
        out.append(sText.substr(start, hit - start));
    out.append(sText.substr(start));
    return out;
}

std::string GetBCC(std::string_view strSource, int bytBCCByte) {
    const unsigned char bcc = Xor(strSource);
    std::string out;
    if (bytBCCByte == 1)
        out += static_cast<char>(bcc);
    else if (bytBCCByte == 2)
        AppendHex2(out, bcc);
    return out;
}

std::string DecToBin(std::int32_t DeciValue, int& NoOfBits) {
    // Below width 0, 2^NoOfBits - 1 lies in (-1, 0): any value >= 0 exceeds it, so
    // widen in steps of 8 straight up to the first width >= 0 (no shift by a negative).
    if (NoOfBits < 0 && DeciValue >= 0) {
        const std::int64_t width = NoOfBits;
        NoOfBits = static_cast<int>(width + 8 * ((7 - width) / 8));
    }
    // Widen by whole bytes until 2^NoOfBits - 1 reaches the value; from 31 bits on any
    // value fits.
    while (NoOfBits >= 0 && NoOfBits < 31 &&
           (std::int64_t{1} << NoOfBits) - 1 < std::int64_t{DeciValue})
        NoOfBits += 8;
    const auto bits = static_cast<std::uint32_t>(DeciValue);
    std::string out(static_cast<std::size_t>(NoOfBits > 0 ? NoOfBits : 0), '0');
    for (int i = 0; i < NoOfBits && i < 32; ++i)
        if ((bits >> i) & 1u) out[static_cast<std::size_t>(NoOfBits - 1 - i)] = '1';
    return out;
}

std::string CheckSum(std::string_view Data) {
    unsigned char sum = 0;  // kept modulo 256, so it cannot overflow
    for (char c : Data) sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(c));
    return std::string(1, static_cast<char>(sum));
}

}  // namespace tramlix
