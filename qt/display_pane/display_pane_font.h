#pragma once

#include <QChar>
#include <QFont>
#include <array>
#include <bitset>
#include <string_view>

#include "pane_model/line_index.h"

namespace tramlix::qt {

// The font a name and size ask for. A fixed-pitch name that the system lacks
// ("Courier New" on Linux) falls back to the system's fixed-pitch font, so the
// hex view keeps its columns.
QFont ResolvePaneFont(std::string_view name, qreal points);

// How the pane draws each byte in one font. Control bytes and the bytes that
// have no character are drawn as boxes; line breaks are never drawn.
struct PaneGlyphs {
    std::array<QChar, 256> glyph{};
    std::bitset<256> boxed;
    LineIndex::Advances advance{};  // in 1/64 pixel
    int lineHeight = 1;
    int ascent = 0;
    std::uint32_t widest = 1;
};

PaneGlyphs MeasurePaneGlyphs(const QFont& font);

// A fixed-pitch font made smaller, a pixel at a time, until `columns`
// characters fit in `pixels`; any other font as it is.
QFont FitPaneFont(QFont font, std::size_t columns, int pixels);

inline constexpr int kSubPixels = 64;
inline constexpr int kTextMargin = 2;  // pixels left and right of the rows

}  // namespace tramlix::qt
