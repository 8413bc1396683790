/*
 * Converts pixels to twips (1440 per inch) at the screen's vertical logical DPI, or 96 DPI without
 * a screen: 10 pixels at 96 give 150.
 */
#include "qt/kit/kit_events.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tramlix::qt {

int PixelsToTwips(int pixels, const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}

}  // namespace tramlix::qt
