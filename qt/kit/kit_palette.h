#pragma once

#include <QColor>

// The colours that the kit's controls share, so they look of one piece.
namespace tramlix::qt::kit_palette {

inline const QColor kBorder(0x6F, 0x8D, 0xC0);
inline const QColor kInk(0x1C, 0x33, 0x5C);  // symbols and captions

}  // namespace tramlix::qt::kit_palette
