#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/form_layout.h"

// A window's controls are listed once, a row each, in a list macro that takes
// four row makers:
//
//   CONTROL(Interface, name, kind, parent, left, top, width, height, caption, tabIndex, look...)
//       a control the logic uses, through the interface of platform/controls.h
//   SHAPE(name, kind, parent, left, top, width, height, caption, tabIndex, look...)
//       a control of the form alone (a caption, a frame): nothing uses it
//   MENU(name, caption)
//   ITEM(name, menu, position, caption, shortcut...)
//
// `look` is a ControlLook's designated fields (.foreColor = ..., .visible = false).
// Expanding the list with the makers below gives the form's rows, the bundle of
// interface references the logic holds, and, elsewhere, the Qt window's lookups
// and the test fakes: adding a control is adding its row.

// Row makers that make nothing.
#define TRAMLIX_NO_ROW(...)

// A row's name as text, once what names it has been expanded (a pair's pick).
#define TRAMLIX_NAME(name) TRAMLIX_NAME_TEXT(name)
#define TRAMLIX_NAME_TEXT(name) #name

// Of a row that pairs Port A's value with Port B's, the one of each port.
#define TRAMLIX_PORT_A(a, b) a
#define TRAMLIX_PORT_B(a, b) b

// The form's rows.
#define TRAMLIX_CONTROL_LAYOUT(Interface, name, ...) TRAMLIX_SHAPE_LAYOUT(name, __VA_ARGS__)
#define TRAMLIX_SHAPE_LAYOUT(name, kind, parent, left, top, width, height, caption, tabIndex, ...)    \
    ::tramlix::ControlLayout{TRAMLIX_NAME(name), ::tramlix::ControlKind::kind, parent, left, top, width, \
                             height, caption, tabIndex, ::tramlix::ControlLook{__VA_ARGS__}},
#define TRAMLIX_MENU_LAYOUT(name, caption) ::tramlix::MenuLayout{#name, caption},
#define TRAMLIX_ITEM_LAYOUT(name, menu, position, caption, ...) \
    ::tramlix::MenuItemLayout{#menu, TRAMLIX_NAME(name), position, caption, std::string_view{__VA_ARGS__}},

// The bundle's members: a reference to each control's interface.
#define TRAMLIX_CONTROL_MEMBER(Interface, name, ...) ::tramlix::Interface& name;
#define TRAMLIX_MENU_MEMBER(name, ...) ::tramlix::Menu& name;
#define TRAMLIX_ITEM_MEMBER(name, ...) ::tramlix::MenuItem& name;

// What a list gives: the bundle's members and the form's three kinds of rows.
#define TRAMLIX_MEMBERS_OF(LIST) LIST(TRAMLIX_CONTROL_MEMBER, TRAMLIX_NO_ROW, TRAMLIX_MENU_MEMBER, TRAMLIX_ITEM_MEMBER)
#define TRAMLIX_CONTROL_ROWS_OF(LIST) {LIST(TRAMLIX_CONTROL_LAYOUT, TRAMLIX_SHAPE_LAYOUT, TRAMLIX_NO_ROW, TRAMLIX_NO_ROW)}
#define TRAMLIX_MENU_ROWS_OF(LIST) {LIST(TRAMLIX_NO_ROW, TRAMLIX_NO_ROW, TRAMLIX_MENU_LAYOUT, TRAMLIX_NO_ROW)}
#define TRAMLIX_ITEM_ROWS_OF(LIST) {LIST(TRAMLIX_NO_ROW, TRAMLIX_NO_ROW, TRAMLIX_NO_ROW, TRAMLIX_ITEM_LAYOUT)}

namespace tramlix {

// One window's rows from the lists of the components that share it, in order.
template <typename Row, std::size_t... Sizes>
constexpr auto JoinRows(const Row (&... parts)[Sizes]) {
    std::array<Row, (Sizes + ... + 0)> rows{};
    auto at = rows.begin();
    ((at = std::copy(std::begin(parts), std::end(parts), at)), ...);
    return rows;
}

}  // namespace tramlix
