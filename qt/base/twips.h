#pragma once

#include <QRect>

class QWidget;

namespace tramlix::qt {

// Twips (1/1440 inch) to pixels at the logical DPI of the widget's screen.
int TwipsToPixels(int twips, const QWidget* widget);
QRect TwipsRect(int left, int top, int width, int height, const QWidget* widget);

}  // namespace tramlix::qt
