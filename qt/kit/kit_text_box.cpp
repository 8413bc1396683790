#include "qt/kit/kit_text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

#include "qt/base/cp1252.h"
#include "qt/base/key_codes.h"
#include "qt/kit/kit_events.h"

namespace tramlix::qt {

KitTextBox::KitTextBox(QWidget* parent) : KitControl(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (!settingText_) bytes_ = QStringToBytes(typed);
    });
}

std::string KitTextBox::text() const { return bytes_; }

void KitTextBox::setText(std::string_view text) {
    bytes_.assign(text);
    settingText_ = true;
    QLineEdit::setText(BytesToQString(text));
    settingText_ = false;
}

std::string KitTextBox::selText() const {
    // One byte per character, so the selection's place is the same in both.
    const auto start = static_cast<std::size_t>(std::max(selectionStart(), 0));
    if (selectionStart() < 0 || start >= bytes_.size()) return {};
    return bytes_.substr(start, static_cast<std::size_t>(selectionLength()));
}

void KitTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focusEntry_.arrived(event->reason()) && GotFocus) GotFocus();
}

void KitTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    focusEntry_.left(event->reason());
}

void KitTextBox::keyPressEvent(QKeyEvent* event) {
    if (KeyDown) KeyDown(VirtualKeyCode(event->key(), event->modifiers()), ShiftState(event->modifiers()));
    QLineEdit::keyPressEvent(event);
}

}  // namespace tramlix::qt
