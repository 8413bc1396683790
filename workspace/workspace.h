#pragma once

#include "platform/controls.h"
#include "platform/form_window.h"
#include "workspace/common_dialog.h"

namespace tramlix {

// The progress window of the hex view and its controls, as the logic sees them.
struct FrmProgress {
    FormWindow& form;
    Label& lblProgress;
    ProgressBar& prgProgress;
    Button& cmdStop;
};

// What the workspace keeps beside the main window's run state: the progress
// window, the common dialog, and the two flags (module mGlobals) that the hex
// view loader and the progress window share. One object for the program's life.
struct Workspace {
    explicit Workspace(FrmProgress& progress) : frmProgress(progress) {}

    FrmProgress& frmProgress;
    CommonDialog dlgLoad;
    bool AbortLoad = false;  // set by Abort, polled by the loader once per block
    bool LoadDone = false;   // a load has put its dump into the display
};

}  // namespace tramlix
