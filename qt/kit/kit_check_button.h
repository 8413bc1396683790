#pragma once

#include <QAbstractButton>

#include "platform/controls.h"
#include "qt/kit/kit_control.h"

namespace tramlix::qt {

// A tri-state check box: 0 unchecked, 1 checked, 2 greyed. Any other stored
// number shows unchecked. A click (mouse or Space) turns 0 into 1 and every
// other value into 0, then runs Click.
class KitCheckButton final : public KitControl<QAbstractButton, CheckButton> {
public:
    explicit KitCheckButton(QWidget* parent = nullptr);

    int value() const override { return value_; }
    void setValue(int value) override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
};

}  // namespace tramlix::qt
