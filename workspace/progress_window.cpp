#include "workspace/progress_window.h"

#include "platform/form_layout.h"

namespace tramlix {
namespace {

using K = ControlKind;

// The bar's colour, stored by the form as 11034163 (BGR).
constexpr std::uint32_t kBarColor = 0x335FA8;

// name, kind, parent, left, top, width, height, caption, fore colour
constexpr ControlLayout kControls[] = {
    {"KitContainer1", K::Container, "", 0, 0, 3975, 1695, "Progress"},
    {"lblProgress", K::Label, "KitContainer1", 180, 480, 3255, 255, ""},
    {"prgProgress", K::ProgressBar, "KitContainer1", 120, 840, 3615, 255, "", kBarColor},
    {"cmdStop", K::Button, "KitContainer1", 1200, 1200, 1215, 375, "Abort"},
};

constexpr std::string_view kFocusOrder[] = {"cmdStop"};

constexpr FormLayout kProgressForm{
    .width = 3975,
    .height = 1710,
    .gradientTop = 0xF3F6FC,
    .gradientBottom = 0xF3F6FC,
    .fontName = "MS Sans Serif",
    .fontPoints = 8.25,
    .controls = kControls,
    .focusOrder = kFocusOrder,
    .menus = {},
    .menuItems = {},
    .toolWindow = true,
};

}  // namespace

const FormLayout& ProgressForm() { return kProgressForm; }

void frmProgress_Load(Workspace& ws) {
    FormWindow& form = ws.frmProgress.form;
    form.Move((form.ScreenWidth() - form.Width()) / 2,
              (form.ScreenHeight() - form.Height()) / 2 - 500);
}

void frmProgress_Unload(Workspace& ws, bool& Cancel) {
    if (!ws.LoadDone) Cancel = true;
}

void cmdStop_Click(Workspace& ws) {
    ws.AbortLoad = true;
    ws.frmProgress.lblProgress.setCaption(std::string(kFileAborted));
}

void lblProgress_Change(Workspace& ws) {
    Label& label = ws.frmProgress.lblProgress;
    if (label.caption() == "100%  Complete") label.setCaption("Data loaded, formating...");
}

void InstallProgressWindowHandlers(Workspace& ws) {
    FrmProgress& f = ws.frmProgress;
    f.form.Load = [&ws] { frmProgress_Load(ws); };
    f.form.Unload = [&ws](bool& Cancel) { frmProgress_Unload(ws, Cancel); };
    f.cmdStop.Click = [&ws] { cmdStop_Click(ws); };
    f.lblProgress.Change = [&ws] { lblProgress_Change(ws); };
}

}  // namespace tramlix
