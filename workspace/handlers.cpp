#include "workspace/handlers.h"

#include "workspace/window_shell.h"

namespace tramlix {

void InstallWorkspaceHandlers(ZarUdovAduduzi& w) { InstallWindowShellHandlers(w); }

}  // namespace tramlix
