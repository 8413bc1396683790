#pragma once

#include <QAction>
#include <QMenu>

#include "platform/controls.h"

namespace tramlix::qt {

// A menu item. The check mark is the logic's to set: choosing the item runs
// Click and leaves the mark as it was.
class KitMenuItem final : public QAction, public MenuItem {
public:
    explicit KitMenuItem(const QString& caption, QObject* parent = nullptr);

    void setChecked(bool checked) override;
    bool checked() const override { return checked_; }
    void setEnabled(bool enabled) override { QAction::setEnabled(enabled); }
    bool enabled() const override { return isEnabled(); }

private:
    bool checked_ = false;
};

// A hidden top-level menu: it only ever opens as a popup at the pointer.
class KitMenu final : public QMenu, public Menu {
public:
    KitMenu(const QString& caption, QWidget* parent);

    // Returns when the menu has closed (after the chosen item's Click). Opens
    // nothing while a popup menu is open already.
    void popup() override;
};

}  // namespace tramlix::qt
