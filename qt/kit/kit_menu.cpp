#include "qt/kit/kit_menu.h"

#include <QApplication>
#include <QCursor>
#include <QProxyStyle>
#include <QStyleOption>

namespace tramlix::qt {
namespace {

// Every item keeps the room for a check mark, but only a checked one shows a
// mark: an unchecked item shows no empty box, as in the kit's menus.
class KitMenuStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool menuCheck = element == PE_IndicatorCheckBox || element == PE_IndicatorMenuCheckMark;
        if (menuCheck && qobject_cast<const QMenu*>(widget) && !(option->state & State_On)) return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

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

KitMenu::KitMenu(const QString& caption, QWidget* parent) : QMenu(caption, parent) {
    auto* style = new KitMenuStyle;
    style->setParent(this);
    setStyle(style);
}

// While a menu is open the pointer may still pass over a label that opens one
// (some platforms deliver it); that opens nothing new.
void KitMenu::popup() {
    if (QApplication::activePopupWidget()) return;
    exec(QCursor::pos());
}

}  // namespace tramlix::qt
