/*
 * Checks the mapping from Qt keys, modifiers and mouse buttons to Windows codes: the keypad
 * modifier gives the same key a separate code, and a key or button with no mapping gives 0.
 */
#include <gtest/gtest.h>

#include "qt/base/key_codes.h"

namespace tramlix::qt {
namespace {

TEST(KeyCodes, KeypadPunctuationAndButtonsHaveWindowsCodes) {
    EXPECT_EQ(VirtualKeyCode(Qt::Key_5, Qt::KeypadModifier), 101);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_5, Qt::NoModifier), '5');
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Minus, Qt::KeypadModifier), 109);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Minus, Qt::NoModifier), 189);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Enter, Qt::KeypadModifier), 13);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F24, Qt::NoModifier), 135);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_unknown, Qt::NoModifier), 0);
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(MouseButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(MouseButtonCode(Qt::BackButton), 0);
}

}  // namespace
}  // namespace tramlix::qt
