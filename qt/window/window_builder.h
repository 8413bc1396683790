#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/form_layout.h"
#include "qt/kit/kit_menu.h"
#include "qt/window/main_window.h"

namespace tramlix::qt {

// The real window built from a form: every control by its kind, placed in
// twips at the screen's resolution, with its caption, colours, font and
// visibility; the focus order; the popup menus. It owns the widgets and hands
// them to the logic by name.
class BuiltWindow {
public:
    explicit BuiltWindow(const FormLayout& form);
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;
    ~BuiltWindow();

    MainWindow& window() const { return *window_; }

    // The control of that name and kind; a missing or different one is a fault
    // of the form and throws std::logic_error naming it.
    template <class T>
    T& find(std::string_view name) const {
        if (auto* found = dynamic_cast<T*>(widget(name))) return *found;
        throw std::logic_error("The main window's control \"" + std::string(name) +
                               "\" is not of the kind the program expects");
    }
    QWidget* widget(std::string_view name) const;
    KitMenu& menu(std::string_view name) const;
    KitMenuItem& menuItem(std::string_view name) const;

private:
    void build(const FormLayout& form);
    QWidget* create(const ControlLayout& layout, QWidget* parent);
    void stack(const FormLayout& form);
    void leaveCaptionsToLabels(const FormLayout& form);
    void setFocusOrder(const FormLayout& form);
    void buildMenus(const FormLayout& form);

    std::unique_ptr<MainWindow> window_;
    std::map<std::string, QWidget*, std::less<>> widgets_;
    std::map<std::string, KitMenu*, std::less<>> menus_;
    std::map<std::string, KitMenuItem*, std::less<>> items_;
};

// The form's font, or a sans-serif font of the same size where it is missing.
QFont KitFont(std::string_view family, double points);

}  // namespace tramlix::qt
