/*
 * Paints a push button by hand: a rounded face shaded from white down to a second colour, the
 * picture or caption centred on it, and a dotted ring while it has focus. A click runs Click when
 * a handler is set. Entering and leaving set the hover flag and ask for a repaint, so the face
 * lightens under the mouse.
 */
#include "qt/kit/kit_button.h"

#include <QLinearGradient>
#include <QPainter>

#include "qt/kit/kit_palette.h"
#include "qt/kit/kit_pictures.h"

namespace tramlix::qt {
namespace {

const QColor kSymbolDisabled(0xA0, 0xA8, 0xB4);

}  // namespace

KitButton::KitButton(QWidget* parent) : KitControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Click) Click();
    });
}

void KitButton::setPicture(Picture picture) {
    picture_ = picture;
    update();
}

void KitButton::setSecondColor(const QColor& color) {
    second_ = color;
    update();
}

QSize KitButton::sizeHint() const { return {20, 20}; }

void KitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool on = isEnabled();
    QColor top(Qt::white);
    // Disabled, the face fades to a fixed light grey, whatever the second colour is.
    QColor bottom = on ? second_ : QColor(0xE4, 0xE6, 0xEA);
    // Pressed, the gradient turns upside down so the face looks sunk. The hover lightening applies
    // only when the button is up and enabled.
    if (isDown()) std::swap(top, bottom);
    else if (hovered_ && on) bottom = bottom.lighter(108);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0.0, top);
    shade.setColorAt(1.0, bottom);
    painter.setPen(QPen(on ? kit_palette::kBorder : kSymbolDisabled, 1.0));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, 3, 3);

    // The symbol sits 3 pixels inside the face and moves half a pixel down and right while
    // pressed, so it follows the sunk face.
    const QRectF symbol = face.adjusted(3, 3, -3, -3).translated(isDown() ? 0.5 : 0, isDown() ? 0.5 : 0);
    if (picture_ == Picture::None && !text().isEmpty()) {
        painter.setPen(on ? kit_palette::kInk : kSymbolDisabled);
        painter.drawText(symbol, Qt::AlignCenter, text());  // a button without a picture shows its caption
    } else {
        PaintPicture(painter, symbol, picture_, on ? kit_palette::kInk : kSymbolDisabled);
    }

    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x30, 0x50, 0xA0), 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(2, 2, -2, -2), 2, 2);
    }
}

void KitButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void KitButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace tramlix::qt
