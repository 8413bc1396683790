#include "qt/kit/kit_menu.h"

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

void KitMenu::popup() { exec(QCursor::pos()); }

}  // namespace tramlix::qt
