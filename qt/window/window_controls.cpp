#include "qt/window/window_controls.h"

namespace tramlix::qt {

#define TRAMLIX_FIND_CONTROL(Interface, name, ...) .name = built.find<::tramlix::Interface>(#name),
#define TRAMLIX_FIND_MENU(name, ...) .name = built.menu(#name),
#define TRAMLIX_FIND_ITEM(name, ...) .name = built.menuItem(#name),

PortLinkControls PortLinkControlsOf(const BuiltWindow& built) {
    return {TRAMLIX_PORT_LINK_CONTROLS(TRAMLIX_FIND_CONTROL, TRAMLIX_NO_ROW, TRAMLIX_FIND_MENU, TRAMLIX_FIND_ITEM)};
}

WorkspaceControls WorkspaceControlsOf(const BuiltWindow& built) {
    return {TRAMLIX_WORKSPACE_CONTROLS(TRAMLIX_FIND_CONTROL, TRAMLIX_NO_ROW, TRAMLIX_FIND_MENU, TRAMLIX_FIND_ITEM)
                .form = built.window()};
}

ProgressControls ProgressControlsOf(const BuiltWindow& built, FormWindow& form) {
    return {TRAMLIX_PROGRESS_CONTROLS(TRAMLIX_FIND_CONTROL, TRAMLIX_NO_ROW, TRAMLIX_FIND_MENU, TRAMLIX_FIND_ITEM)
                .form = form};
}

}  // namespace tramlix::qt
