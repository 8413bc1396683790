#include "qt/base/qstring_bytes.h"

#include <array>
#include <cstddef>

#include "platform/cp1252.h"

namespace tramlix::qt {
namespace {

// The byte of each character up to U+00FF: the same code, except the C1 controls
// that Windows-1252 has no byte for.
constexpr std::array<char, 256> kFromLatin1 = [] {
    std::array<char, 256> bytes{};
    for (int u = 0; u < 256; ++u) bytes[u] = static_cast<char>(u);
    for (int u = 0x80; u < 0xA0; ++u)
        if (kCp1252ToUnicode[u] != u) bytes[u] = '?';
    return bytes;
}();

}  // namespace

QChar ByteToQChar(char byte) { return QChar(kCp1252ToUnicode[static_cast<unsigned char>(byte)]); }

QString BytesToQString(std::string_view bytes) {
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char b : bytes) *dst++ = QChar(kCp1252ToUnicode[static_cast<unsigned char>(b)]);
    return out;
}

// One pass writing straight into the result: a pasted text can be a display's worth.
std::string QStringToBytes(const QString& text) {
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    char* to = out.data();
    const auto* from = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = from + text.size();
    while (from < end) {
        // A run of characters up to U+00FF, nearly every text, in a loop of its own.
        while (from < end && *from <= 0xFF) *to++ = kFromLatin1[*from++];
        if (from == end) break;
        const char16_t u = *from++;
        // A character outside the basic plane is one character: one '?'.
        if (QChar::isHighSurrogate(u) && from < end && QChar::isLowSurrogate(*from)) ++from;
        *to++ = UnicodeToCp1252(u);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

}  // namespace tramlix::qt
