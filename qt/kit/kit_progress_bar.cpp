/*
 * Draws a white box with a border and a solid fill whose width is value over max of the inside,
 * repainting at most about once per screen frame. changed() repaints at once when the pacing timer
 * is idle and then starts a single-shot timer lasting one frame. Changes made while the timer runs
 * only set pending_. The timeout repaints once and restarts the timer, and the timer stops after a
 * frame that brings no change.
 */
#include "qt/kit/kit_progress_bar.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "qt/kit/kit_palette.h"

namespace tramlix::qt {

KitProgressBar::KitProgressBar(QWidget* parent) : KitControl(parent) {
    paceTimer_.setSingleShot(true);
    connect(&paceTimer_, &QTimer::timeout, this, [this] {
        // A frame passed with no change, so the timer stays stopped and the next change draws at
        // once.
        if (!pending_) return;
        pending_ = false;
        update();
        // start() without an argument reuses the interval set in changed().
        paceTimer_.start();
    });
}

void KitProgressBar::setMax(std::int32_t max) {
    max_ = max;
    changed();
}

void KitProgressBar::setValue(std::int32_t value) {
    // An equal value is ignored, while setMax always counts as a change.
    if (value == value_) return;
    value_ = value;
    changed();
}

void KitProgressBar::setBarColor(const QColor& color) {
    bar_ = color;
    update();
}

// The first change is drawn at once; those that follow it closely wait for the
// next frame of the screen.
void KitProgressBar::changed() {
    if (paceTimer_.isActive()) {
        pending_ = true;
        return;
    }
    update();
    const qreal rate = screen() ? screen()->refreshRate() : 60.0;
    // For example, 144 Hz gives ceil(6.94) = 7 ms, and no screen falls back to 60 Hz, giving 17
    // ms. Clamping the rate to at least 1 avoids dividing by zero.
    paceTimer_.start(static_cast<int>(std::ceil(1000.0 / std::max<qreal>(rate, 1.0))));
}

int KitProgressBar::filledWidth() const {
    // Two pixels on each side are left for the border and a gap.
    const int inside = std::max(0, width() - 4);
    if (max_ <= 0 || value_ <= 0) return 0;
    // A value above max fills the bar completely. Width 104 gives an inside of 100, so value 33 of
    // 100 fills 33 pixels.
    const double part = std::min(1.0, static_cast<double>(value_) / max_);
    return static_cast<int>(std::lround(part * inside));
}

void KitProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kit_palette::kBorder);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(QRect(2, 2, filledWidth(), std::max(0, height() - 4)), bar_);
}

}  // namespace tramlix::qt
