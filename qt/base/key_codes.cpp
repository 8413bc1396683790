/*
 * Translates Qt key, modifier and mouse-button values into the numbers the handlers expect:
 * Windows virtual-key codes, a sum of shift-state bits, and a button code. VirtualKeyCode tries,
 * in order, keypad keys, letters and digits, function keys and then a lookup table, and a key
 * found nowhere gives 0. ShiftState and MouseButtonCode map each modifier or button through the
 * constants of platform/keys.h.
 */
#include "qt/base/key_codes.h"

#include "platform/keys.h"

namespace tramlix::qt {
namespace {

// Each row of the lookup table pairs a Qt key with the code the handlers receive for it.
struct KeyCode {
    int qtKey;
    int code;
};

// Keys whose code is not their own character code.
constexpr KeyCode kKeys[] = {
    {Qt::Key_Backspace, key::Back},   {Qt::Key_Tab, key::Tab},
    {Qt::Key_Backtab, key::Tab},      {Qt::Key_Return, key::Enter},
    {Qt::Key_Enter, key::Enter},      {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},            {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},              {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},           {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, 32},              {Qt::Key_PageUp, key::PageUp},
    {Qt::Key_PageDown, key::PageDown}, {Qt::Key_End, key::End},
    {Qt::Key_Home, key::Home},        {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},            {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},        {Qt::Key_Print, 44},
    {Qt::Key_Insert, key::Insert},    {Qt::Key_Delete, key::Delete},
    {Qt::Key_Meta, 91},               {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},           {Qt::Key_ScrollLock, 145},
    // Punctuation of the US layout, and the shifted digits.
    {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},       {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},       {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},      {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},       {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192},  {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},   {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},   {Qt::Key_Exclam, '1'},      {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},      {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},  {Qt::Key_ParenRight, '0'},
};

// The keypad's own codes: digits 96..105, then * + (separator) - . /
int KeypadCode(int qtKey) {
    // For example, Qt::Key_7 with the keypad modifier gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
    // Keypad keys not listed here, Enter among them, return 0, so VirtualKeyCode falls through to
    // the general mapping.
    switch (qtKey) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: return 0;
    }
}

}  // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    // This is checked first so keypad digits and operators get their own codes rather than the
    // main keyboard's; for example, keypad Plus gives 107, not the table's 187.
    if (modifiers & Qt::KeypadModifier) {
        if (const int code = KeypadCode(qtKey)) return code;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // Qt's codes for these are the upper-case characters, as Windows'
    // Qt's F1..F24 are contiguous, so F5 gives key::F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return key::F1 + (qtKey - Qt::Key_F1);
    // Shifted keys share the unshifted key's code, so Key_Colon and Key_Semicolon both give 186.
    for (const KeyCode& k : kKeys)
        if (k.qtKey == qtKey) return k.code;
    return 0;
}

// For example, Ctrl+Shift gives shift_state::Shift | shift_state::Ctrl; the keypad and Meta
// modifiers add nothing.
int ShiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= shift_state::Shift;
    if (modifiers & Qt::ControlModifier) state |= shift_state::Ctrl;
    if (modifiers & Qt::AltModifier) state |= shift_state::Alt;
    return state;
}

// Buttons other than these three, such as back and forward, report 0.
int MouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return mouse_button::Left;
        case Qt::RightButton: return mouse_button::Right;
        case Qt::MiddleButton: return mouse_button::Middle;
        default: return 0;
    }
}

}  // namespace tramlix::qt
