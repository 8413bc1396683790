#include "qt/display_pane/display_pane_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

#include "qt/base/qstring_bytes.h"

namespace tramlix::qt {
namespace {

bool WantsFixedPitch(const QString& family) {
    for (const char* word : {"courier", "mono", "console", "fixed", "terminal"})
        if (family.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}

bool IsBoxed(unsigned char b) {
    const QChar c = ByteToQChar(static_cast<char>(b));
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

// The first fixed-pitch font of: the system's own, a typewriter style, any
// fixed-pitch family installed. Without any, the wanted font stays.
QFont FixedPitchSubstitute(const QFont& wanted) {
    QFont typewriter(wanted);
    typewriter.setStyleHint(QFont::TypeWriter);
    typewriter.setFixedPitch(true);
    for (const QFont& candidate : {QFontDatabase::systemFont(QFontDatabase::FixedFont), typewriter})
        if (QFontInfo(candidate).fixedPitch()) return candidate;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family)) continue;
        QFont candidate(family);
        if (QFontInfo(candidate).fixedPitch()) return candidate;
    }
    return wanted;
}

}  // namespace

QFont ResolvePaneFont(std::string_view name, qreal points) {
    const QString family = BytesToQString(name);
    QFont font(family);
    if (WantsFixedPitch(family) && !QFontInfo(font).fixedPitch()) font = FixedPitchSubstitute(font);
    font.setPointSizeF(points);
    // Rows are laid out from per-character widths; kerning would shift them.
    font.setKerning(false);
    return font;
}

QFont FitPaneFont(QFont font, std::size_t columns, int pixels) {
    if (!QFontInfo(font).fixedPitch()) return font;
    const auto rowWidth = [&] {
        // Rounded as the rows are laid out (MeasurePaneGlyphs).
        return columns * static_cast<std::uint64_t>(
                             std::lround(QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) * kSubPixels));
    };
    const auto room = static_cast<std::uint64_t>(std::max(0, pixels)) * kSubPixels;
    for (int size = QFontInfo(font).pixelSize(); size > 1 && rowWidth() > room;)
        font.setPixelSize(--size);
    return font;
}

PaneGlyphs MeasurePaneGlyphs(const QFont& font) {
    const QFontMetricsF metrics(font);
    PaneGlyphs g;
    const auto width = [&](QChar c) {
        return static_cast<std::uint32_t>(std::lround(metrics.horizontalAdvance(c) * kSubPixels));
    };
    // A box is as wide as a digit: visible in any font, and in a fixed-pitch
    // font as wide as everything else.
    const std::uint32_t boxWidth = width(QLatin1Char('0'));
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        g.boxed[byte] = IsBoxed(byte);
        // A soft hyphen would vanish mid-line; it shows as the hyphen it stands for.
        g.glyph[byte] = byte == 0xAD ? QLatin1Char('-') : ByteToQChar(static_cast<char>(byte));
        g.advance[byte] = g.boxed[byte] ? boxWidth : width(g.glyph[byte]);
        g.widest = std::max(g.widest, g.advance[byte]);
    }
    g.lineHeight = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
    g.ascent = static_cast<int>(std::ceil(metrics.ascent()));
    return g;
}

}  // namespace tramlix::qt
