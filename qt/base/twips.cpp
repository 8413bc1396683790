/*
 * Converts between twips and pixels using the vertical logical DPI of a widget's screen, rounding
 * to the nearest whole pixel or twip.
 */
#include "qt/base/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tramlix::qt {
namespace {

double LogicalDpi(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

int TwipsToPixels(int twips, const QWidget* widget) {
    // At 96 DPI, 1440 twips give 96 pixels and 15 twips one pixel. The vertical DPI serves
    // horizontal values as well.
    return static_cast<int>(std::lround(twips * LogicalDpi(widget) / 1440.0));
}

int PixelsToTwips(int pixels, const QWidget* widget) {
    return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi(widget)));
}

QRect TwipsRect(int left, int top, int width, int height, const QWidget* widget) {
    return {TwipsToPixels(left, widget), TwipsToPixels(top, widget),
            TwipsToPixels(width, widget), TwipsToPixels(height, widget)};
}

}  // namespace tramlix::qt
