#pragma once

#include <string_view>

#include "platform/control_rows.h"
#include "platform/controls.h"
#include "platform/form_window.h"
#include "workspace/m_globals.h"

// The progress window frmProgress: its form and its four handlers.
namespace tramlix {

inline constexpr std::string_view kFileAborted = "File Aborted, formating...";

namespace form_colour {
// The bar's colour, stored by the form as 11034163 (BGR).
inline constexpr std::uint32_t kBar = 0x335FA8;
}  // namespace form_colour

// The progress window's controls (see platform/control_rows.h).
// clang-format off
#define TRAMLIX_PROGRESS_CONTROLS(CONTROL, SHAPE, MENU, ITEM)                                                  \
    SHAPE(KitContainer1, Container, "", 0, 0, 3975, 1695, "Progress", kNoTab)                                   \
    CONTROL(Label, lblProgress, Label, "KitContainer1", 180, 480, 3255, 255, "", kNoTab)                        \
    CONTROL(ProgressBar, prgProgress, ProgressBar, "KitContainer1", 120, 840, 3615, 255, "", kNoTab,            \
            .foreColor = form_colour::kBar)                                                                     \
    CONTROL(Button, cmdStop, Button, "KitContainer1", 1200, 1200, 1215, 375, "Abort", 0)
// clang-format on

// The progress window and its controls, as the logic reaches them.
struct ProgressControls {
    TRAMLIX_MEMBERS_OF(TRAMLIX_PROGRESS_CONTROLS)
    FormWindow& form;
};

struct FormLayout;
const FormLayout& ProgressForm();

class FrmProgress {
public:
    FrmProgress(ProgressControls& controls, MGlobals& globals) : c(controls), mGlobals(globals) {}

    void InstallHandlers();

    // Created: centred across the screen, its centre 500 twips above the screen's.
    void frmProgress_Load();
    // Refuses to close while a load runs.
    void frmProgress_Unload(bool& Cancel);
    // "Abort".
    void cmdStop_Click();
    void lblProgress_Change();

    ProgressControls& c;

private:
    MGlobals& mGlobals;
};

}  // namespace tramlix
