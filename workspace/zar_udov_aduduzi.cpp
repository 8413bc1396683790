/*
 * Builds the main window on its PortLink base, then points every event at its handler through each
 * concern's installer, the progress window's last.
 */
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix {

ZarUdovAduduzi::ZarUdovAduduzi(PortLinkControls& portLink, WorkspaceControls& workspace, Services& services_,
                               ProgressControls& progress, MGlobals& globals)
    : PortLink(portLink, services_), wc(workspace), frmProgress(progress, globals), mGlobals(globals) {}

void ZarUdovAduduzi::InstallHandlers() {
    InstallPortLinkHandlers();
    InstallWindowShellHandlers();
    InstallFunctionsMenuHandlers();
    InstallDisplayPaneActionHandlers();
    InstallBackwardFindHandlers();
    InstallHexViewHandlers();
    InstallSavePrintHandlers();
    frmProgress.InstallHandlers();
}

}  // namespace tramlix
