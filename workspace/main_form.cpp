/*
 * Builds the main window's layout at compile time by joining the port link's control rows and
 * menu-item rows with the workspace's, port link first. MainForm returns that one constant layout.
 */
#include "workspace/main_form.h"

#include "workspace/workspace_controls.h"

namespace tramlix {
namespace {

constexpr auto kControls = JoinRows(kPortLinkControlRows, kWorkspaceControlRows);
constexpr auto kMenuItems = JoinRows(kPortLinkMenuItemRows, kWorkspaceMenuItemRows);

// The menu bar is built from the workspace's menu rows alone, while the items also include the
// port link's.
constexpr FormLayout kMainForm{
    .width = 10530, .height = 6405, .gradientTop = 0xFCFCFE, .gradientBottom = 0x81A9E2,
    .fontName = "MS Sans Serif", .fontPoints = 8.25,
    .controls = kControls, .menus = kWorkspaceMenuRows, .menuItems = kMenuItems,
    .toolWindow = false, .menuFontName = "Tahoma", .menuFontPoints = 8.25,
};

}  // namespace

const FormLayout& MainForm() { return kMainForm; }

}  // namespace tramlix
