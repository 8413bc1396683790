#include "qt/kit/kit_menu.h"

#include <QApplication>
#include <QCursor>

namespace tramlix::qt {

KitMenuItem::KitMenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
    setCheckable(true);  // room for the mark in every item
    connect(this, &QAction::triggered, this, [this] {
        QAction::setChecked(checked_);  // undo the action's own toggle
        if (Click) Click();
    });
}

void KitMenuItem::setChecked(bool checked) {
    checked_ = checked;
    QAction::setChecked(checked);
}

KitMenu::KitMenu(const QString& caption, QWidget* parent) : QMenu(caption, parent) {}

// While a menu is open the pointer may still pass over a label that opens one
// (some platforms deliver it); that opens nothing new.
void KitMenu::popup() {
    if (QApplication::activePopupWidget()) return;
    exec(QCursor::pos());
}

}  // namespace tramlix::qt
