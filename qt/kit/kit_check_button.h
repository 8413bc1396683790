#pragma once

#include <QAbstractButton>

#include "platform/controls.h"
#include "qt/kit/kit_control.h"

namespace tramlix::qt {

// A tri-state check box: 0 unchecked, 1 checked, 2 greyed. Any other stored
// number shows unchecked. A click (mouse or Space, or the mouse on its caption)
// turns 0 into 1 and every other value into 0, then runs Click.
class KitCheckButton final : public KitControl<QAbstractButton, CheckButton> {
public:
    explicit KitCheckButton(QWidget* parent = nullptr);

    int value() const override { return value_; }
    void setValue(int value) override;

    QSize sizeHint() const override;

    // The label that shows the caption beside the box: a left click on it
    // clicks the button (nothing while the button is disabled).
    void setCaptionLabel(QWidget& label);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int value_ = 0;
    QWidget* captionLabel_ = nullptr;
    bool captionPressed_ = false;
};

}  // namespace tramlix::qt
