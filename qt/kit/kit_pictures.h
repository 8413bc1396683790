#pragma once

#include <QColor>
#include <QRectF>

#include "platform/form_layout.h"

class QPainter;

namespace tramlix::qt {

// Draws a button's symbol, centred in `area`, in `color`. Painted rather than
// taken from the style, so it looks the same on every platform and at every size.
void PaintPicture(QPainter& painter, const QRectF& area, Picture picture, const QColor& color);

}  // namespace tramlix::qt
