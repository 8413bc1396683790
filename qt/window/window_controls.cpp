/*
 * Fills each component's control struct from a built window by expanding that component's control
 * list into designated initializers, one lookup per entry, so a name the form lacks throws from
 * the lookup while the struct is being built.
 */
#include "qt/window/window_controls.h"

namespace tramlix::qt {

// Each expansion ends in a comma, so the next entry or a trailing `.form` can follow directly.
#define TRAMLIX_FIND_CONTROL(Interface, name, ...) .name = built.find<::tramlix::Interface>(TRAMLIX_NAME(name)),
#define TRAMLIX_FIND_MENU(name, ...) .name = built.menu(#name),
#define TRAMLIX_FIND_ITEM(name, ...) .name = built.menuItem(TRAMLIX_NAME(name)),
#define TRAMLIX_FIND_ALL(LIST) LIST(TRAMLIX_FIND_CONTROL, TRAMLIX_NO_ROW, TRAMLIX_FIND_MENU, TRAMLIX_FIND_ITEM)

PortLinkControls PortLinkControlsOf(const BuiltWindow& built) {
    return {TRAMLIX_FIND_ALL(TRAMLIX_PORT_LINK_CONTROLS)};
}

WorkspaceControls WorkspaceControlsOf(const BuiltWindow& built) {
    // C++ requires designators in declaration order, so `.form` after the list compiles only while
    // `form` is declared after the listed members.
    return {TRAMLIX_FIND_ALL(TRAMLIX_WORKSPACE_CONTROLS).form = built.window()};
}

ProgressControls ProgressControlsOf(const BuiltWindow& built, FormWindow& form) {
    return {TRAMLIX_FIND_ALL(TRAMLIX_PROGRESS_CONTROLS).form = form};
}

}  // namespace tramlix::qt
