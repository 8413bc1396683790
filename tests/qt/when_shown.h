#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tramlix::test {

// Runs `act` on the first modal dialog of type T once it is up, from a timer
// of the dialog's own event loop.
template <class T>
void WhenShown(std::function<void(T&)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<T*>(top);
            if (!dialog || !dialog->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            act(*dialog);
            return;
        }
    });
    poll->start(10);
}

}  // namespace tramlix::test
