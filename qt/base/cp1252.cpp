#include "qt/base/cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tramlix::qt {
namespace {

// Bytes 80..9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> MakeTable() {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<char16_t>(b);
    for (int i = 0; i < 32; ++i) table[0x80 + i] = kHigh[i];
    return table;
}

constexpr std::array<char16_t, 256> kTable = MakeTable();

// The byte of each character up to U+00FF: the same code, except the C1 controls
// that Windows-1252 has no byte for.
constexpr std::array<char, 256> kFromLatin1 = [] {
    std::array<char, 256> bytes{};
    for (int u = 0; u < 256; ++u) bytes[u] = static_cast<char>(u);
    for (int u = 0x80; u < 0xA0; ++u)
        if (kTable[u] != u) bytes[u] = '?';
    return bytes;
}();

char UnicodeToByte(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QChar ByteToQChar(char byte) { return QChar(kTable[static_cast<unsigned char>(byte)]); }

QString BytesToQString(std::string_view bytes) {
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char b : bytes) *dst++ = QChar(kTable[static_cast<unsigned char>(b)]);
    return out;
}

// One pass writing straight into the result: a pasted text can be a display's worth.
std::string QStringToBytes(const QString& text) {
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    char* to = out.data();
    const auto* from = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = from + text.size();
    while (from < end) {
        const char16_t u = *from++;
        if (u <= 0xFF) {
            *to++ = kFromLatin1[u];
            continue;
        }
        // A character outside the basic plane is one character: one '?'.
        if (QChar::isHighSurrogate(u) && from < end && QChar::isLowSurrogate(*from)) ++from;
        *to++ = UnicodeToByte(u);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

}  // namespace tramlix::qt
