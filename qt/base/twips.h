#pragma once

#include <QRect>

class QWidget;

namespace tramlix::qt {

// Twips (1/1440 inch) to pixels and back at the logical DPI of the widget's
// screen (the primary screen's for no widget, 96 where there is no screen).
int TwipsToPixels(int twips, const QWidget* widget);
int PixelsToTwips(int pixels, const QWidget* widget);
QRect TwipsRect(int left, int top, int width, int height, const QWidget* widget);

}  // namespace tramlix::qt
