#pragma once

#include <filesystem>

#include "port_link/zar_udov_aduduzi.h"
#include "workspace/workspace.h"

// The hex view: any file shown as a dump in the display pane, with the
// progress window while it loads.
namespace tramlix {

// "LoadFile (Hex View)".
void LdHexView_Click(ZarUdovAduduzi& w, Workspace& ws);

// Reads the file block by block, yielding to the message loop once per block,
// and replaces the display text with its dump. A failure is named in a message
// box with the path and the reason.
void LoadFileHexView(ZarUdovAduduzi& w, Workspace& ws, std::filesystem::path path);

void InstallHexViewHandlers(ZarUdovAduduzi& w, Workspace& ws);

}  // namespace tramlix
