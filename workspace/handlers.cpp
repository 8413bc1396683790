#include "workspace/handlers.h"

#include "workspace/backward_find.h"
#include "workspace/display_pane_actions.h"
#include "workspace/functions_menu.h"
#include "workspace/window_shell.h"

namespace tramlix {

void InstallWorkspaceHandlers(ZarUdovAduduzi& w) {
    InstallWindowShellHandlers(w);
    InstallFunctionsMenuHandlers(w);
    InstallDisplayPaneActionHandlers(w);
    InstallBackwardFindHandlers(w);
}

}  // namespace tramlix
