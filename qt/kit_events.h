#pragma once

#include <Qt>

class QWidget;

// What the kit controls add to qt/key_codes.h: positions in twips and which
// focus arrivals count as the focus entering a control.
namespace tramlix::qt {

int PixelsToTwips(int pixels, const QWidget* widget);

// Whether focus arriving for this reason is the focus entering the control. Focus
// that only comes back (the window reactivated, a popup or a modal dialog closed)
// is not: the send boxes would lose their text, and a panel would reopen its menu
// as soon as the menu closes.
bool IsFocusEntry(Qt::FocusReason reason);

}  // namespace tramlix::qt
