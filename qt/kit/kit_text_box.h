#pragma once

#include <QLineEdit>
#include <string>

#include "platform/controls.h"
#include "qt/kit/kit_control.h"
#include "qt/kit/kit_events.h"

namespace tramlix::qt {

// A one-line text box. It keeps the bytes that the logic set exactly (a CR LF
// among them); what the user types replaces them with the typed text's bytes.
// What the user selected stays selected when the focus leaves.
class KitTextBox final : public KitControl<QLineEdit, TextBox> {
public:
    explicit KitTextBox(QWidget* parent = nullptr);

    std::string text() const override;
    void setText(std::string_view text) override;
    std::string selText() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // KeyDown sees every key before the box's own editing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string bytes_;
    bool settingText_ = false;
    FocusEntry focusEntry_;
};

}  // namespace tramlix::qt
