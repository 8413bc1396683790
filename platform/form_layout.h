#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A window's form as data: every control, its place and look, the focus order
// and the popup menus. The logic's libraries describe their windows with it;
// the Qt layer builds the real windows from it.
namespace tramlix {

enum class ControlKind { Container, Label, Button, ComboBox, TextBox, CheckButton, Frame, DisplayPane,
                         ProgressBar };

// What a picture button shows.
enum class Picture { None, Minimise, Exit, Expand, Scan, Save, Close };

inline constexpr std::uint32_t kDefaultColor = 0xFFFFFFFFu;

// Where a control lies among the others of its parent: in the form's order, or
// over them all (a panel that expands over its neighbours), or under them all
// (a label that drags the window from behind its panel's controls).
enum class Stacking { Normal, Top, Bottom };

// How a control looks beyond its place and caption; the defaults are the form's.
struct ControlLook {
    std::uint32_t foreColor = kDefaultColor;  // 0xRRGGBB
    std::uint32_t backColor = kDefaultColor;  // second colour of a button
    bool bold = false;
    bool visible = true;
    Picture picture = Picture::None;
    Stacking stacking = Stacking::Normal;
};

// Not in the focus order.
inline constexpr int kNoTab = -1;

struct ControlLayout {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view parent;  // empty: the window itself
    int left = 0, top = 0;    // twips, inside the parent
    int width = 0, height = 0;  // twips; 0 × 0 for a label that sizes itself to its text
    std::string_view caption; // caption or initial text
    int tabIndex = kNoTab;    // place in the focus order
    ControlLook look;
};

struct MenuItemLayout {
    std::string_view menu;
    std::string_view name;
    int position = 0;  // place in its menu, from 0
    std::string_view caption;
    std::string_view shortcut;  // "Ctrl+F" or empty
};

struct MenuLayout {
    std::string_view name;
    std::string_view caption;
};

struct FormLayout {
    int width, height;  // twips
    std::uint32_t gradientTop, gradientBottom;
    std::string_view fontName;  // the controls' font
    double fontPoints;
    std::span<const ControlLayout> controls;  // parents come before their children
    std::span<const MenuLayout> menus = {};
    std::span<const MenuItemLayout> menuItems = {};
    // A small window of its own beside the main one: no border, not in the task
    // bar, placed by its Load handler rather than centred.
    bool toolWindow = false;
    // The popup menus' font.
    std::string_view menuFontName = {};
    double menuFontPoints = 0;
};

}  // namespace tramlix
