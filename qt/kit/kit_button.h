#pragma once

#include <QAbstractButton>
#include <QColor>

#include "platform/controls.h"
#include "platform/form_layout.h"
#include "qt/kit/kit_control.h"

namespace tramlix::qt {

// A push button that shows a picture, centred, instead of its caption.
class KitButton final : public KitControl<QAbstractButton, Button> {
public:
    explicit KitButton(QWidget* parent = nullptr);

    void setPicture(Picture picture);
    Picture picture() const { return picture_; }
    // The lower colour of the button's face.
    void setSecondColor(const QColor& color);
    QColor secondColor() const { return second_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Picture picture_ = Picture::None;
    QColor second_{0xD4, 0xE1, 0xF5};
    bool hovered_ = false;
};

}  // namespace tramlix::qt
