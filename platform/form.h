#pragma once

#include <functional>

namespace tramlix {

// The main window itself, as its shell asks of it: it has no title bar, so the
// program minimises and moves it with its own controls.
class Form {
public:
    virtual ~Form() = default;

    virtual void minimise() = 0;
    // Moves the window with the pointer, as a press on a title bar would, until
    // the mouse button that is down is released.
    virtual void startMove() = 0;

    // The window is being closed from outside: the window manager's close, the
    // session ending, a termination signal. A Cancel left 0 lets it close.
    std::function<void(int& Cancel)> Unload;
};

}  // namespace tramlix
