/*
 * Wraps an editable combo box whose edit text stays as it is while the list is filled or cleared.
 * It maps the logic's 1-based list indexes onto Qt's 0-based items.
 */
#include "qt/kit/kit_combo_box.h"

#include <QLineEdit>

#include "qt/base/qstring_bytes.h"

namespace tramlix::qt {

KitComboBox::KitComboBox(QWidget* parent) : KitControl(parent) {
    setEditable(true);
    // NoInsert stops Enter from adding the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(18);
}

void KitComboBox::clear() {
    const QString kept = currentText();
    QComboBox::clear();
    setEditText(kept);
}

void KitComboBox::addItem(std::string_view item) {
    // The first item would otherwise become the current one and replace the text.
    const QString kept = currentText();
    QComboBox::addItem(BytesToQString(item));
    setCurrentIndex(-1);
    setEditText(kept);
}

std::string KitComboBox::list(int index) const {
    // Index 0 and anything past count() give an empty string; index 1 reads item 0.
    if (index < 1 || index > count()) return {};
    return QStringToBytes(itemText(index - 1));
}

int KitComboBox::listCount() const { return count(); }

std::string KitComboBox::text() const { return QStringToBytes(currentText()); }

void KitComboBox::setText(std::string_view text) { setEditText(BytesToQString(text)); }

}  // namespace tramlix::qt
