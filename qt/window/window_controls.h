#pragma once

#include "platform/form_window.h"
#include "port_link/port_link_controls.h"
#include "qt/window/window_builder.h"
#include "workspace/progress_window.h"
#include "workspace/workspace_controls.h"

namespace tramlix::qt {

// Each component's controls in a built window, looked up by the names of its
// list; a control missing from the form throws std::logic_error naming it.
PortLinkControls PortLinkControlsOf(const BuiltWindow& built);
// The window itself is the workspace's `form`.
WorkspaceControls WorkspaceControlsOf(const BuiltWindow& built);
ProgressControls ProgressControlsOf(const BuiltWindow& built, FormWindow& form);

}  // namespace tramlix::qt
