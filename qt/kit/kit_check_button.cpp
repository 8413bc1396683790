/*
 * Draws a small check box by hand and keeps its three-way value. Each clicked signal, from the box
 * or from the watched caption label, toggles the value, repaints and runs Click. The caption
 * label's mouse press and release are only observed, so a left press and then a release inside the
 * label call click() on the box. While a value is greyed, the box is filled darker and the tick is
 * grey.
 */
#include "qt/kit/kit_check_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace tramlix::qt {
namespace {

constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kGreyed = 2;

// The tick's three points are fractions of the box, so it scales with the box. The pen grows with
// the box width and never drops below 1.5: a 13-pixel box gives 13/7, about 1.86.
void PaintTick(QPainter& painter, const QRectF& box, const QColor& color) {
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.28);
    painter.setPen(QPen(color, std::max(1.5, box.width() / 7.0), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(tick);
}

}  // namespace

KitCheckButton::KitCheckButton(QWidget* parent) : KitControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        value_ = value_ == kUnchecked ? kChecked : kUnchecked;
        update();
        if (Click) Click();
    });
}

void KitCheckButton::setValue(int value) {
    value_ = value;
    update();
}

QSize KitCheckButton::sizeHint() const { return {13, 13}; }

void KitCheckButton::setCaptionLabel(QWidget& label) {
    // The former label stops being watched, so at most one label clicks this button.
    if (captionLabel_) captionLabel_->removeEventFilter(this);
    captionLabel_ = &label;
    label.installEventFilter(this);
}

// The label keeps its own handling of the mouse; the button only listens.
bool KitCheckButton::eventFilter(QObject* watched, QEvent* event) {
    // Events sent to any other watched object pass untouched.
    if (watched != captionLabel_) return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        captionPressed_ = true;
    } else if (std::exchange(captionPressed_, false) &&
               captionLabel_->rect().contains(mouse->position().toPoint())) {
        click();  // does nothing while the button is disabled
    }
    return false;
}

void KitCheckButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool on = isEnabled();
    painter.setPen(QPen(on ? QColor(0x40, 0x55, 0x80) : QColor(0xA0, 0xA0, 0xA0), 1.0));
    // Greyed fills the box with the button colour darkened by 15 percent. Its grey tick does not
    // change with the enabled state.
    painter.setBrush(value_ == kGreyed ? palette().color(QPalette::Button).darker(115)
                                       : palette().color(QPalette::Button));
    painter.drawRoundedRect(box, 2, 2);
    if (value_ == kChecked) PaintTick(painter, box, on ? QColor(0x10, 0x20, 0x60) : Qt::gray);
    if (value_ == kGreyed) PaintTick(painter, box, QColor(0x80, 0x80, 0x80));
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x30, 0x50, 0xA0), 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
}

}  // namespace tramlix::qt
