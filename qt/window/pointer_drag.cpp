#include "qt/window/pointer_drag.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace tramlix::qt {

PointerDrag::PointerDrag(QWidget& window) : window_(window) {}

void PointerDrag::start() {
    offset_ = QCursor::pos() - window_.pos();
    if (active_) return;
    active_ = true;
    // The press went to a control of the window, which keeps the pointer until
    // the release; every event of the window passes its own QWindow first.
    QCoreApplication::instance()->installEventFilter(this);
}

void PointerDrag::stop() {
    active_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PointerDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_.windowHandle()) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton) {  // released where we could not see it
            stop();
            return false;
        }
        window_.move(move->globalPosition().toPoint() - offset_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        stop();
        return false;
    default:
        return false;
    }
}

}  // namespace tramlix::qt
