/*
 * Lays out the progress window and handles its events through the MGlobals flags it shares with
 * the hex loader. Abort sets AbortLoad, which the loader checks once per block. Closing is refused
 * until the loader sets LoadDone, so the loader hides the window instead. The label's "100%
 * Complete" is replaced with a formatting notice.
 */
#include "workspace/progress_window.h"

#include "platform/form_layout.h"

namespace tramlix {
namespace {

constexpr ControlLayout kControls[] = TRAMLIX_CONTROL_ROWS_OF(TRAMLIX_PROGRESS_CONTROLS);

// A small window of its own: no menus.
constexpr FormLayout kProgressForm{
    .width = 3975, .height = 1710, .gradientTop = 0xF3F6FC, .gradientBottom = 0xF3F6FC,
    .fontName = "MS Sans Serif", .fontPoints = 8.25, .controls = kControls, .toolWindow = true,
};

}  // namespace

const FormLayout& ProgressForm() { return kProgressForm; }

void FrmProgress::frmProgress_Load() {
    FormWindow& form = c.form;
    form.Move((form.ScreenWidth() - form.Width()) / 2, (form.ScreenHeight() - form.Height()) / 2 - 500);
}

void FrmProgress::frmProgress_Unload(bool& Cancel) {
    if (!mGlobals.LoadDone) Cancel = true;
}

void FrmProgress::cmdStop_Click() {
    mGlobals.AbortLoad = true;
    // The abort shows at once, although the loader notices the flag only at its next block.
    c.lblProgress.setCaption(std::string(kFileAborted));
}

void FrmProgress::lblProgress_Change() {
    if (c.lblProgress.caption() == "100%  Complete") c.lblProgress.setCaption("Data loaded, formating...");
}

void FrmProgress::InstallHandlers() {
    c.form.Load = [this] { frmProgress_Load(); };
    c.form.Unload = [this](bool& Cancel) { frmProgress_Unload(Cancel); };
    c.cmdStop.Click = [this] { cmdStop_Click(); };
    c.lblProgress.Change = [this] { lblProgress_Change(); };
}

}  // namespace tramlix
