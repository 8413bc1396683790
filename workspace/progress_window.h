#pragma once

#include <string_view>

#include "workspace/workspace.h"

// The progress window frmProgress: its form and its four handlers.
namespace tramlix {

inline constexpr std::string_view kFileAborted = "File Aborted, formating...";

struct FormLayout;
const FormLayout& ProgressForm();

// Created: centred across the screen, its centre 500 twips above the screen's.
void frmProgress_Load(Workspace& ws);
// Refuses to close while a load runs.
void frmProgress_Unload(Workspace& ws, bool& Cancel);
// "Abort".
void cmdStop_Click(Workspace& ws);
void lblProgress_Change(Workspace& ws);

void InstallProgressWindowHandlers(Workspace& ws);

}  // namespace tramlix
