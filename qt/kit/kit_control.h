#pragma once

#include <QWidget>

namespace tramlix::qt {

// A Qt widget that is also one of the logic's controls. Enabled and Visible
// are the control's own settings, as the logic set them, whatever its parents'.
template <class Widget, class Interface>
class KitControl : public Widget, public Interface {
public:
    using Widget::Widget;
    using Widget::setFocus;  // keeps setFocus(Qt::FocusReason) in reach

    void setEnabled(bool enabled) override { Widget::setEnabled(enabled); }
    bool enabled() const override { return !Widget::testAttribute(Qt::WA_ForceDisabled); }
    void setVisible(bool visible) override { Widget::setVisible(visible); }
    bool visible() const override { return !Widget::isHidden(); }
    void setFocus() override { Widget::setFocus(Qt::OtherFocusReason); }
};

}  // namespace tramlix::qt
