#pragma once

#include <functional>

namespace tramlix {

// A top-level window of the program besides the main one. It is created at its
// first Show, which runs Load first; a close that it allows unloads it, so the
// next Show creates it again. Sizes and places are in twips.
class FormWindow {
public:
    virtual ~FormWindow() = default;
    // Shows it without blocking the main window.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool visible() const = 0;
    // A request to close: Unload runs and may refuse it.
    virtual void Close() = 0;
    virtual void Move(int left, int top) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    std::function<void()> Load;
    // Setting `cancel` keeps the window open.
    std::function<void(bool& cancel)> Unload;
};

}  // namespace tramlix
