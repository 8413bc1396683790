#pragma once

#include "port_link/zar_udov_aduduzi.h"

namespace tramlix {

// Points the events of the workspace's controls at their handlers.
void InstallWorkspaceHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
