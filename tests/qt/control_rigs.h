#pragma once

// Each kind of control twice, as the fake that the logic's tests use and as
// the kit's own widget, with what the user does to it. A widget lies in a
// window that has not shown yet, as during start-up, until the test shows it.

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTest>
#include <QWidget>

#include <cstddef>

#include "qt/kit/kit_check_button.h"
#include "qt/kit/kit_combo_box.h"
#include "qt/kit/kit_label.h"
#include "qt/kit/kit_menu.h"
#include "qt/kit/kit_text_box.h"
#include "tests/fakes/fake_controls.h"
#include "tests/qt/rig_names.h"

namespace tramlix::test {

template <class Fake>
struct FakeRig {
    Fake control;
    void showWindow() {}
};

template <class Kit>
struct KitRig {
    QWidget window;
    Kit& control = *new Kit(&window);
    void showWindow() { window.show(); }
};

struct FakeCheckButtonRig : FakeRig<FakeCheckButton> {
    static constexpr const char* kName = "FakeCheckButton";
    void click() { control.click(); }
};

struct KitCheckButtonRig : KitRig<qt::KitCheckButton> {
    static constexpr const char* kName = "KitCheckButton";
    KitCheckButtonRig() { control.resize(13, 13); }
    void click() { QTest::mouseClick(&control, Qt::LeftButton); }
};

struct FakeComboBoxRig : FakeRig<FakeComboBox> {
    static constexpr const char* kName = "FakeComboBox";
};

struct KitComboBoxRig : KitRig<qt::KitComboBox> {
    static constexpr const char* kName = "KitComboBox";
};

struct FakeTextBoxRig : FakeRig<FakeTextBox> {
    static constexpr const char* kName = "FakeTextBox";
    void select(int start, int length) {
        control.select(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    }
    void leaveFocus() {}
};

struct KitTextBoxRig : KitRig<qt::KitTextBox> {
    static constexpr const char* kName = "KitTextBox";
    void select(int start, int length) { control.setSelection(start, length); }
    // The user clicks another control.
    void leaveFocus() {
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(&control, &out);
    }
};

struct FakeLabelRig : FakeRig<FakeLabel> {
    static constexpr const char* kName = "FakeLabel";
};

struct KitLabelRig : KitRig<qt::KitLabel> {
    static constexpr const char* kName = "KitLabel";
};

struct FakeMenuItemRig {
    static constexpr const char* kName = "FakeMenuItem";
    FakeMenuItem control;
    void choose() { control.choose(); }
};

struct KitMenuItemRig {
    static constexpr const char* kName = "KitMenuItem";
    qt::KitMenuItem control{QStringLiteral("Dual Port")};
    void choose() { control.trigger(); }
};

}  // namespace tramlix::test
