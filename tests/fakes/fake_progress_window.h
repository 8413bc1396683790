#pragma once

#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_rows.h"
#include "tests/fakes/fake_services.h"
#include "workspace/progress_window.h"

namespace tramlix::test {

// The hex view's progress window as fakes, made from its list of controls.
struct FakeProgressWindow {
    TRAMLIX_PROGRESS_CONTROLS(TRAMLIX_FAKE_CONTROL, TRAMLIX_NO_ROW, TRAMLIX_FAKE_MENU, TRAMLIX_FAKE_ITEM)
    FakeFormWindow frmProgress;
    ProgressControls progress{
        TRAMLIX_PROGRESS_CONTROLS(TRAMLIX_BIND_FAKE, TRAMLIX_NO_ROW, TRAMLIX_BIND_FAKE_MENU, TRAMLIX_BIND_FAKE_ITEM)
            .form = frmProgress};
};

}  // namespace tramlix::test
