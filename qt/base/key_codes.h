#pragma once

#include <Qt>

// Qt's keys, modifiers and buttons as the handlers see them (platform/keys.h).
namespace tramlix::qt {

// The Windows virtual-key code of a key (keypad keys have their own codes),
// 0 for a key that has none.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// Shift 1, Ctrl 2, Alt 4, summed.
int ShiftState(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4; 0 for any other button.
int MouseButtonCode(Qt::MouseButton button);

}  // namespace tramlix::qt
