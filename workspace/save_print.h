#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "port_link/zar_udov_aduduzi.h"
#include "workspace/workspace.h"

// Save and print: the display's whole text out of the program.
namespace tramlix {

// "Tramlix    v3.0.0": the title of a print.
std::string PrintTitle();

// "Save As File": appends the display text to a chosen file. A file that can't
// be written is named in a message box with the system's reason.
void mnuSave_Click(ZarUdovAduduzi& w, Workspace& ws);

// Appends Data and CR LF to the file, creating it when missing; the file is
// open only while this runs. What is not a file is refused without waiting.
// Throws PlatformError naming the file and the reason; a save that fails part
// way leaves the file as it was (removed, when the save created it).
void WriteToTextFile(const std::filesystem::path& FileName, std::string_view Data);

// "Print": the title, an empty line and the display text on the default
// printer. Without a printer, or on any print error, a message names the reason.
void mnuPrint_Click(ZarUdovAduduzi& w);

void InstallSavePrintHandlers(ZarUdovAduduzi& w, Workspace& ws);

}  // namespace tramlix
