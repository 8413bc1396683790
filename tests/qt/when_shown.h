#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tramlix::test {

// Runs `act` once `ready` holds, polling on the event loop (a modal dialog's
// own, too).
inline void WhenReady(std::function<bool()> ready, std::function<void()> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, ready, act] {
        if (!ready()) return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(10);
}

// The first visible top-level dialog of type T, or none.
template <class T>
T* ShownDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<T*>(top); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// Runs `act` on the first modal dialog of type T once it is up, from a timer
// of the dialog's own event loop.
template <class T>
void WhenShown(std::function<void(T&)> act) {
    WhenReady([] { return ShownDialog<T>() != nullptr; }, [act] { act(*ShownDialog<T>()); });
}

}  // namespace tramlix::test
