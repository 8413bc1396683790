#pragma once

#include "port_link/zar_udov_aduduzi.h"
#include "workspace/workspace.h"

namespace tramlix {

// Points the events of the workspace's controls, and of the progress window,
// at their handlers. `ws` lives as long as the window.
void InstallWorkspaceHandlers(ZarUdovAduduzi& w, Workspace& ws);

}  // namespace tramlix
