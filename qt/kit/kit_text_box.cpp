#include "qt/kit/kit_text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "qt/base/qstring_bytes.h"
#include "qt/base/key_codes.h"
#include "qt/kit/kit_events.h"

namespace tramlix::qt {
namespace {

// The characters in the first `units` UTF-16 units of `text`, a surrogate pair
// counting as one, as QStringToBytes makes one byte of it.
std::size_t CharactersBefore(const QString& text, qsizetype units) {
    units = std::clamp<qsizetype>(units, 0, text.size());
    std::size_t characters = 0;
    for (qsizetype i = 0; i < units; ++i, ++characters)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    return characters;
}

}  // namespace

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
    if (selectionStart() < 0) return {};
    // The bytes hold one byte per character; Qt counts UTF-16 units, two for a
    // character outside the basic plane.
    const QString shown = QLineEdit::text();
    const std::size_t start = CharactersBefore(shown, selectionStart());
    const std::size_t end = CharactersBefore(shown, selectionEnd());
    if (start >= bytes_.size()) return {};
    return bytes_.substr(start, end - start);
}

void KitTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focusEntry_.arrived(event->reason()) && GotFocus) GotFocus();
}

// The selection stays when the focus leaves, as the display pane's does: the
// Functions menu's tools read it from wherever the user went next.
void KitTextBox::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && !hasSelectedText()) setSelection(start, length);
    focusEntry_.left(event->reason());
}

void KitTextBox::keyPressEvent(QKeyEvent* event) {
    if (KeyDown) KeyDown(VirtualKeyCode(event->key(), event->modifiers()), ShiftState(event->modifiers()));
    QLineEdit::keyPressEvent(event);
}

}  // namespace tramlix::qt
