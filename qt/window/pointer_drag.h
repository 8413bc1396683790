#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace tramlix::qt {

// Moves a window with the pointer until the mouse button is released: the
// window's own move where the platform has none to start (no window manager,
// offscreen).
class PointerDrag final : public QObject {
public:
    explicit PointerDrag(QWidget& window);

    // Starts from where the pointer is now; the press that asked is still down.
    void start();
    bool active() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();

    QWidget& window_;
    QPoint offset_;  // from the window's top left to the pointer
    bool active_ = false;
};

}  // namespace tramlix::qt
