#pragma once

#include <Qt>

// What the kit controls add to qt/base/key_codes.h: which focus arrivals count as
// the focus entering a control.
namespace tramlix::qt {

// Tells the focus entering a control from the focus merely coming back to it
// after the window was inactive or a popup menu was open. Coming back is no
// entry: a send box would lose its text when a message box closes, and a panel
// would reopen its menu as soon as the menu closes.
class FocusEntry {
public:
    void left(Qt::FocusReason reason) { awayOnly_ = IsAway(reason); }
    // Whether this arrival of the focus is an entry.
    bool arrived(Qt::FocusReason reason) {
        const bool back = awayOnly_ && IsAway(reason);
        awayOnly_ = false;
        return !back;
    }

private:
    static bool IsAway(Qt::FocusReason reason) {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }
    bool awayOnly_ = false;
};

}  // namespace tramlix::qt
