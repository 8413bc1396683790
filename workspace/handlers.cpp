/*
 * Wires up the workspace's events by calling each module's installer. The hex view, progress
 * window and save/print installers also get the workspace `ws`.
 */
#include "workspace/handlers.h"

#include "workspace/backward_find.h"
#include "workspace/display_pane_actions.h"
#include "workspace/functions_menu.h"
#include "workspace/hex_view.h"
#include "workspace/progress_window.h"
#include "workspace/save_print.h"
#include "workspace/window_shell.h"

namespace tramlix {

void InstallWorkspaceHandlers(ZarUdovAduduzi& w, Workspace& ws) {
    InstallWindowShellHandlers(w);
    InstallFunctionsMenuHandlers(w);
    InstallDisplayPaneActionHandlers(w);
    InstallBackwardFindHandlers(w);
    InstallHexViewHandlers(w, ws);
    // The progress window's handlers need only the workspace, not the main window.
    InstallProgressWindowHandlers(ws);
    InstallSavePrintHandlers(w, ws);
}

}  // namespace tramlix
