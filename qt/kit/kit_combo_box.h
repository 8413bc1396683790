#pragma once

#include <QComboBox>

#include "platform/controls.h"
#include "qt/kit/kit_control.h"

namespace tramlix::qt {

// An editable combo box. Its text is independent of the list: filling or
// emptying the list leaves the text as it is, and picking an item copies it in.
class KitComboBox final : public KitControl<QComboBox, ComboBox> {
public:
    explicit KitComboBox(QWidget* parent = nullptr);

    void clear() override;
    void addItem(std::string_view item) override;
    std::string list(int index) const override;
    int listCount() const override;
    std::string text() const override;
    void setText(std::string_view text) override;
};

}  // namespace tramlix::qt
