#include "qt/window_builder.h"

#include <QFontDatabase>
#include <QKeySequence>

#include "qt/cp1252.h"
#include "qt/display_pane_widget.h"
#include "qt/kit_button.h"
#include "qt/kit_check_button.h"
#include "qt/kit_combo_box.h"
#include "qt/kit_label.h"
#include "qt/kit_panel.h"
#include "qt/kit_text_box.h"
#include "qt/twips.h"

namespace tramlix::qt {
namespace {

// Close in look and width to the form's font, where that one is missing.
constexpr const char* kSansFallbacks[] = {"Microsoft Sans Serif", "Tahoma", "Arial",
                                          "Liberation Sans", "Nimbus Sans", "DejaVu Sans"};

// The form keeps the line monitor's check button greyed until the settings say otherwise.
constexpr int kCheckButtonDesignValue = 2;

QString ToQString(std::string_view bytes) { return BytesToQString(bytes); }

void SetTextColor(QWidget& widget, std::uint32_t rgb) {
    if (rgb == kDefaultColor) return;
    QPalette colours = widget.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, FormColor(rgb));
    widget.setPalette(colours);
}

void SetBackColor(QWidget& widget, std::uint32_t rgb) {
    if (rgb == kDefaultColor) return;
    if (auto* button = dynamic_cast<KitButton*>(&widget)) {
        button->setSecondColor(FormColor(rgb));
        return;
    }
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Button, FormColor(rgb));
    colours.setColor(QPalette::Base, FormColor(rgb));
    widget.setPalette(colours);
}

QWidget* CreateContainer(const ControlSpec& spec, QWidget* parent) {
    auto* panel = new KitPanel(parent);
    panel->setCaption(spec.caption);
    panel->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height, panel));
    panel->setHeight(spec.height);
    // The background panel and the status line have no caption of their own
    // and are not worth a stop of the Tab key.
    if (spec.caption.empty()) panel->setFocusPolicy(Qt::NoFocus);
    if (spec.parent.empty()) panel->setPlain(true);
    return panel;
}

QWidget* CreateLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label = new KitLabel(parent);
    if (spec.width > 0 && spec.height > 0) {
        label->setFixedPlace(TwipsRect(spec.left, spec.top, spec.width, spec.height, label));
    } else {
        label->move(TwipsToPixels(spec.left, label), TwipsToPixels(spec.top, label));
    }
    if (spec.bold) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    label->setCaption(spec.caption);  // after the font: a label sizes itself to it
    return label;
}

QWidget* CreateButton(const ControlSpec& spec, QWidget* parent) {
    auto* button = new KitButton(parent);
    button->setPicture(spec.picture);  // its caption is never shown
    return button;
}

QWidget* CreateComboBox(const ControlSpec& spec, QWidget* parent) {
    auto* box = new KitComboBox(parent);
    box->setText(spec.caption);
    return box;
}

QWidget* CreateTextBox(const ControlSpec& spec, QWidget* parent) {
    auto* box = new KitTextBox(parent);
    box->setText(spec.caption);
    return box;
}

QWidget* CreateCheckButton(const ControlSpec& spec, QWidget* parent) {
    auto* button = new KitCheckButton(parent);
    button->setAccessibleName(ToQString(spec.caption));  // its caption is a label beside it
    button->setValue(kCheckButtonDesignValue);
    return button;
}

QWidget* CreateOfKind(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
    case ControlKind::Container: return CreateContainer(spec, parent);
    case ControlKind::Label: return CreateLabel(spec, parent);
    case ControlKind::Button: return CreateButton(spec, parent);
    case ControlKind::ComboBox: return CreateComboBox(spec, parent);
    case ControlKind::TextBox: return CreateTextBox(spec, parent);
    case ControlKind::CheckButton: return CreateCheckButton(spec, parent);
    case ControlKind::Frame: return new KitFrame(parent);
    case ControlKind::DisplayPane: return new DisplayPaneWidget(parent);
    }
    throw std::logic_error("A control of the form has an unknown kind");
}

}  // namespace

QFont KitFont(std::string_view family, double points) {
    QFont font;
    const QString wanted = ToQString(family);
    if (QFontDatabase::hasFamily(wanted)) {
        font.setFamily(wanted);
    } else {
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        for (const char* fallback : kSansFallbacks) {
            if (!QFontDatabase::hasFamily(fallback)) continue;
            font.setFamily(fallback);
            break;
        }
    }
    font.setPointSizeF(points);
    return font;
}

BuiltWindow::BuiltWindow(const FormSpec& form) : window_(std::make_unique<MainWindow>(form)) {
    build(form);
    controls_ = makeControls();
}

BuiltWindow::~BuiltWindow() = default;

void BuiltWindow::build(const FormSpec& form) {
    window_->setFont(KitFont(form.fontName, form.fontPoints));
    // Created in the form's order, so each control lies over those listed before
    // it in the same parent: the drag labels come first in their panels, and the
    // settings panels, listed after what they cover when expanded, lie over it.
    for (const ControlSpec& spec : form.controls) {
        QWidget* parent = spec.parent.empty() ? window_.get() : widget(spec.parent);
        QWidget* created = create(spec, parent);
        if (!widgets_.emplace(std::string(spec.name), created).second)
            throw std::logic_error("The form names \"" + std::string(spec.name) + "\" twice");
    }
    leaveCaptionsToLabels(form);
    setFocusOrder(form);
    buildMenus(form);
}

void BuiltWindow::leaveCaptionsToLabels(const FormSpec& form) {
    // A label with the panel's own caption lying over its header ("Menu",
    // "Functions") would show the same word twice, a few pixels apart.
    for (const ControlSpec& panelSpec : form.controls) {
        if (panelSpec.kind != ControlKind::Container || panelSpec.caption.empty()) continue;
        auto& panel = find<KitPanel>(panelSpec.name);
        const QRect header = panel.headerRect().translated(panel.pos());
        for (const ControlSpec& labelSpec : form.controls) {
            if (labelSpec.kind != ControlKind::Label || labelSpec.parent != panelSpec.parent ||
                labelSpec.caption != panelSpec.caption)
                continue;
            if (widget(labelSpec.name)->geometry().intersects(header)) panel.setCaptionShown(false);
        }
    }
}

QWidget* BuiltWindow::create(const ControlSpec& spec, QWidget* parent) {
    QWidget* created = CreateOfKind(spec, parent);
    created->setObjectName(ToQString(spec.name));
    if (spec.kind != ControlKind::Container && spec.kind != ControlKind::Label)
        created->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height, created));
    SetTextColor(*created, spec.foreColor);
    SetBackColor(*created, spec.backColor);
    if (!spec.visible) created->hide();
    return created;
}

void BuiltWindow::setFocusOrder(const FormSpec& form) {
    // Controls that take no focus, or are hidden or disabled, are passed over by Qt.
    QWidget* previous = nullptr;
    for (std::string_view name : form.focusOrder) {
        QWidget* next = widget(name);
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void BuiltWindow::buildMenus(const FormSpec& form) {
    for (const MenuSpec& spec : form.menus)
        menus_.emplace(std::string(spec.name), new KitMenu(ToQString(spec.caption), window_.get()));
    for (const MenuItemSpec& spec : form.menuItems) {
        KitMenu& owner = menu(spec.menu);
        auto* item = new KitMenuItem(ToQString(spec.caption), &owner);
        item->setObjectName(ToQString(spec.name));
        owner.addAction(item);
        if (!spec.shortcut.empty()) {
            item->setShortcut(QKeySequence(ToQString(spec.shortcut)));
            window_->addAction(item);  // the menus are hidden: the window carries the key
        }
        items_.emplace(std::string(spec.name), item);
    }
}

QWidget* BuiltWindow::widget(std::string_view name) const {
    const auto found = widgets_.find(name);
    if (found == widgets_.end())
        throw std::logic_error("The main window has no control named \"" + std::string(name) + "\"");
    return found->second;
}

KitMenu& BuiltWindow::menu(std::string_view name) const {
    const auto found = menus_.find(name);
    if (found == menus_.end())
        throw std::logic_error("The main window has no menu named \"" + std::string(name) + "\"");
    return *found->second;
}

KitMenuItem& BuiltWindow::menuItem(std::string_view name) const {
    const auto found = items_.find(name);
    if (found == items_.end())
        throw std::logic_error("The main window has no menu item named \"" + std::string(name) +
                               "\"");
    return *found->second;
}

}  // namespace tramlix::qt
