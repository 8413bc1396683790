/*
 * Implements the progress window over a window built from its form. An event filter on its own
 * window catches every close, from the program or the system, and asks Unload first. If Unload
 * does not cancel, the window is marked unloaded, so the next Show runs Load again. Positions and
 * sizes cross in twips, converted to and from the window's pixels.
 */
#include "qt/window/progress_window_qt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "qt/base/qstring_bytes.h"
#include "qt/base/twips.h"
#include "qt/window/window_controls.h"

namespace tramlix::qt {
namespace {

QRect ScreenRect(const QWidget& window) {
    // Uses the window's own screen, else the primary one, else a fixed 1024 by 768 when there is
    // no screen at all.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

ProgressWindowQt::ProgressWindowQt()
    : built_(ProgressForm()),
      controls_(ProgressControlsOf(built_, *this)) {
    window().setObjectName(BytesToQString("frmProgress"));
    window().installEventFilter(this);
}

void ProgressWindowQt::Show() {
    if (!loaded_) {
        loaded_ = true;
        if (Load) Load();
    }
    window().show();
}

void ProgressWindowQt::Hide() { window().hide(); }

bool ProgressWindowQt::visible() const { return window().isVisible(); }

void ProgressWindowQt::Close() { window().close(); }

bool ProgressWindowQt::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window() || event->type() != QEvent::Close) return false;
    bool cancel = false;
    if (Unload) Unload(cancel);
    if (cancel) {
        // The ignore is what keeps the window open; returning true keeps the event from the window
        // itself.
        event->ignore();
        return true;
    }
    loaded_ = false;  // unloaded: the next Show creates it anew
    return false;
}

void ProgressWindowQt::Move(int left, int top) {
    window().move(TwipsToPixels(left, &window()), TwipsToPixels(top, &window()));
}

int ProgressWindowQt::Width() const { return PixelsToTwips(window().width(), &window()); }
int ProgressWindowQt::Height() const { return PixelsToTwips(window().height(), &window()); }
int ProgressWindowQt::ScreenWidth() const {
    return PixelsToTwips(ScreenRect(window()).width(), &window());
}
int ProgressWindowQt::ScreenHeight() const {
    return PixelsToTwips(ScreenRect(window()).height(), &window());
}

}  // namespace tramlix::qt
