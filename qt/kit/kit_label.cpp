#include "qt/kit/kit_label.h"

#include <QMouseEvent>

#include "qt/base/cp1252.h"
#include "qt/base/key_codes.h"
#include "qt/kit/kit_events.h"

namespace tramlix::qt {

KitLabel::KitLabel(QWidget* parent) : KitControl(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setMouseTracking(true);
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(16);
    connect(&showTimer_, &QTimer::timeout, this, [this] { showCaption(); });
}

void KitLabel::setCaption(std::string_view caption) {
    if (caption_ == caption) return;
    caption_.assign(caption);
    if (Change) Change();
    if (caption_ != caption) return;  // Change set another caption, already on its way
    // The first change shows at once; changes that follow it closely are gathered.
    if (showTimer_.isActive()) return;
    showCaption();
    showTimer_.start();
}

void KitLabel::showCaption() {
    const QString shown = BytesToQString(caption_);
    if (text() == shown) return;
    setText(shown);
    if (autoSize_) adjustSize();
}

void KitLabel::setFixedPlace(const QRect& place) {
    autoSize_ = false;
    setWordWrap(true);
    setGeometry(place);
}

void KitLabel::mousePressEvent(QMouseEvent* event) {
    // Handlers may open a menu or start a window move; the press is theirs.
    event->accept();
    if (!MouseDown) return;
    const QPoint at = event->position().toPoint();
    MouseDown(MouseButtonCode(event->button()), ShiftState(event->modifiers()),
              PixelsToTwips(at.x(), this), PixelsToTwips(at.y(), this));
}

void KitLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Click)
        Click();
}

void KitLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (MouseMove) MouseMove();
}

}  // namespace tramlix::qt
