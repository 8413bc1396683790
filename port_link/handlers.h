#pragma once

#include "port_link/zar_udov_aduduzi.h"

namespace tramlix {

// Points the events of the port link's controls at their handlers.
void InstallPortLinkHandlers(ZarUdovAduduzi& w);

}  // namespace tramlix
