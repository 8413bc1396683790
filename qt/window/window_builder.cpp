#include "qt/window/window_builder.h"

#include <QFontDatabase>
#include <QKeySequence>

#include <algorithm>
#include <vector>

#include "qt/base/qstring_bytes.h"
#include "qt/base/twips.h"
#include "qt/display_pane/display_pane_widget.h"
#include "qt/kit/kit_button.h"
#include "qt/kit/kit_check_button.h"
#include "qt/kit/kit_combo_box.h"
#include "qt/kit/kit_label.h"
#include "qt/kit/kit_panel.h"
#include "qt/kit/kit_progress_bar.h"
#include "qt/kit/kit_text_box.h"

namespace tramlix::qt {
namespace {

// Close in look and width to the form's font, where that one is missing. The
// form's captions are placed for its narrow metrics: DejaVu Sans is a tenth
// wider than its condensed cut and would push "FlowControl:" past its panel's
// edge, so the condensed cut comes first.
constexpr std::string_view kSansFallbacks[] = {"Microsoft Sans Serif", "Tahoma", "Arial",
                                               "Liberation Sans", "Nimbus Sans",
                                               "DejaVu Sans Condensed", "DejaVu Sans"};

// The form keeps the line monitor's check button greyed until the settings say otherwise.
constexpr int kCheckButtonDesignValue = 2;

void SetTextColor(QWidget& widget, std::uint32_t rgb) {
    if (rgb == kDefaultColor) return;
    if (auto* bar = dynamic_cast<KitProgressBar*>(&widget)) {
        bar->setBarColor(FormColor(rgb));
        return;
    }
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

QWidget* CreateContainer(const ControlLayout& layout, QWidget* parent) {
    auto* panel = new KitPanel(parent);
    panel->setCaption(std::string(layout.caption));
    panel->setGeometry(TwipsRect(layout.left, layout.top, layout.width, layout.height, panel));
    panel->setHeight(layout.height);
    // The background panel and the status line have no caption of their own
    // and are not worth a stop of the Tab key.
    if (layout.caption.empty()) panel->setFocusPolicy(Qt::NoFocus);
    if (layout.parent.empty() && layout.caption.empty()) panel->setPlain(true);
    return panel;
}

QWidget* CreateLabel(const ControlLayout& layout, QWidget* parent) {
    auto* label = new KitLabel(parent);
    if (layout.width > 0 && layout.height > 0) {
        label->setFixedPlace(TwipsRect(layout.left, layout.top, layout.width, layout.height, label));
    } else {
        label->move(TwipsToPixels(layout.left, label), TwipsToPixels(layout.top, label));
    }
    if (layout.look.bold) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    label->setCaption(std::string(layout.caption));  // after the font: a label sizes itself to it
    return label;
}

QWidget* CreateButton(const ControlLayout& layout, QWidget* parent) {
    auto* button = new KitButton(parent);
    button->setPicture(layout.look.picture);  // a picture button never shows its caption
    if (layout.look.picture == Picture::None) button->setText(BytesToQString(layout.caption));
    return button;
}

QWidget* CreateComboBox(const ControlLayout& layout, QWidget* parent) {
    auto* box = new KitComboBox(parent);
    box->setText(layout.caption);
    return box;
}

QWidget* CreateTextBox(const ControlLayout& layout, QWidget* parent) {
    auto* box = new KitTextBox(parent);
    box->setText(layout.caption);
    return box;
}

QWidget* CreateCheckButton(const ControlLayout& layout, QWidget* parent) {
    auto* button = new KitCheckButton(parent);
    button->setAccessibleName(BytesToQString(layout.caption));  // its caption is a label beside it
    button->setValue(kCheckButtonDesignValue);
    return button;
}

QWidget* CreateOfKind(const ControlLayout& layout, QWidget* parent) {
    switch (layout.kind) {
    case ControlKind::Container: return CreateContainer(layout, parent);
    case ControlKind::Label: return CreateLabel(layout, parent);
    case ControlKind::Button: return CreateButton(layout, parent);
    case ControlKind::ComboBox: return CreateComboBox(layout, parent);
    case ControlKind::TextBox: return CreateTextBox(layout, parent);
    case ControlKind::CheckButton: return CreateCheckButton(layout, parent);
    case ControlKind::Frame: return new KitFrame(parent);
    case ControlKind::DisplayPane: return new DisplayPaneWidget(parent);
    case ControlKind::ProgressBar: return new KitProgressBar(parent);
    }
    throw std::logic_error("A control of the form has an unknown kind");
}

// Calls `use` with each label beside `control` (in the same parent) that shows
// its caption.
template <typename Use>
void ForEachCaptionLabel(const FormLayout& form, const ControlLayout& control, Use&& use) {
    for (const ControlLayout& label : form.controls)
        if (label.kind == ControlKind::Label && label.parent == control.parent && label.caption == control.caption)
            use(label);
}

// The form shows a check button's caption as a label with the same text beside
// it; a click on that label is a click on the button, as on a check box's own
// caption.
void LetLabelsCaptionCheckButtons(const FormLayout& form, const BuiltWindow& built) {
    for (const ControlLayout& button : form.controls) {
        if (button.kind != ControlKind::CheckButton) continue;
        ForEachCaptionLabel(form, button, [&](const ControlLayout& label) {
            built.find<KitCheckButton>(button.name).setCaptionLabel(*built.widget(label.name));
        });
    }
}

}  // namespace

QFont KitFont(std::string_view family, double points) {
    QFont font;
    const QString wanted = BytesToQString(family);
    if (QFontDatabase::hasFamily(wanted)) {
        font.setFamily(wanted);
    } else {
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        for (std::string_view name : kSansFallbacks) {
            const QString fallback = BytesToQString(name);
            if (!QFontDatabase::hasFamily(fallback)) continue;
            font.setFamily(fallback);
            break;
        }
    }
    font.setPointSizeF(points);
    return font;
}

BuiltWindow::BuiltWindow(const FormLayout& form) : window_(std::make_unique<MainWindow>(form)) { build(form); }

BuiltWindow::~BuiltWindow() = default;

void BuiltWindow::build(const FormLayout& form) {
    window_->setFont(KitFont(form.fontName, form.fontPoints));
    for (const ControlLayout& layout : form.controls) {
        QWidget* parent = layout.parent.empty() ? window_.get() : widget(layout.parent);
        QWidget* created = create(layout, parent);
        if (!widgets_.emplace(std::string(layout.name), created).second)
            throw std::logic_error("The form names \"" + std::string(layout.name) + "\" twice");
    }
    stack(form);
    leaveCaptionsToLabels(form);
    LetLabelsCaptionCheckButtons(form, *this);
    setFocusOrder(form);
    buildMenus(form);
}

void BuiltWindow::leaveCaptionsToLabels(const FormLayout& form) {
    // A label with the panel's own caption lying over its header ("Menu",
    // "Functions") would show the same word twice, a few pixels apart.
    for (const ControlLayout& panelLayout : form.controls) {
        if (panelLayout.kind != ControlKind::Container || panelLayout.caption.empty()) continue;
        auto& panel = find<KitPanel>(panelLayout.name);
        const QRect header = panel.headerRect().translated(panel.pos());
        ForEachCaptionLabel(form, panelLayout, [&](const ControlLayout& label) {
            if (widget(label.name)->geometry().intersects(header)) panel.setCaptionShown(false);
        });
    }
}

QWidget* BuiltWindow::create(const ControlLayout& layout, QWidget* parent) {
    QWidget* created = CreateOfKind(layout, parent);
    created->setObjectName(BytesToQString(layout.name));
    if (layout.kind != ControlKind::Container && layout.kind != ControlKind::Label)
        created->setGeometry(TwipsRect(layout.left, layout.top, layout.width, layout.height, created));
    SetTextColor(*created, layout.look.foreColor);
    SetBackColor(*created, layout.look.backColor);
    if (!layout.look.visible) created->hide();
    return created;
}

// Each control lies over those created before it in the same parent, unless
// its row puts it over or under them all.
void BuiltWindow::stack(const FormLayout& form) {
    for (const ControlLayout& layout : form.controls) {
        if (layout.look.stacking == Stacking::Top) widget(layout.name)->raise();
        if (layout.look.stacking == Stacking::Bottom) widget(layout.name)->lower();
    }
}

void BuiltWindow::setFocusOrder(const FormLayout& form) {
    std::vector<const ControlLayout*> order;
    for (const ControlLayout& layout : form.controls)
        if (layout.tabIndex != kNoTab) order.push_back(&layout);
    std::ranges::sort(order, {}, &ControlLayout::tabIndex);
    // Controls that take no focus, or are hidden or disabled, are passed over by Qt.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(widget(order[i - 1]->name), widget(order[i]->name));
}

void BuiltWindow::buildMenus(const FormLayout& form) {
    for (const MenuLayout& layout : form.menus) {
        auto* created = new KitMenu(BytesToQString(layout.caption), window_.get());
        if (!form.menuFontName.empty()) created->setFont(KitFont(form.menuFontName, form.menuFontPoints));
        menus_.emplace(std::string(layout.name), created);
    }
    // Each menu's items in their places, whichever component lists them.
    std::vector<const MenuItemLayout*> byPosition;
    for (const MenuItemLayout& layout : form.menuItems) byPosition.push_back(&layout);
    std::ranges::stable_sort(byPosition, {}, &MenuItemLayout::position);
    for (const MenuItemLayout* row : byPosition) {
        const MenuItemLayout& layout = *row;
        KitMenu& owner = menu(layout.menu);
        auto* item = new KitMenuItem(BytesToQString(layout.caption), &owner);
        item->setObjectName(BytesToQString(layout.name));
        owner.addAction(item);
        if (!layout.shortcut.empty()) {
            item->setShortcut(QKeySequence(BytesToQString(layout.shortcut)));
            window_->addAction(item);  // the menus are hidden: the window carries the key
        }
        items_.emplace(std::string(layout.name), item);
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
