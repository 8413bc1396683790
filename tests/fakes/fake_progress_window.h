#pragma once

#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_rows.h"
#include "tests/fakes/fake_services.h"
#include "workspace/progress_window.h"

namespace tramlix::test {

// The hex view's progress window as fakes, made from its list of controls.
struct FakeProgressWindow {
    TRAMLIX_FAKES_OF(TRAMLIX_PROGRESS_CONTROLS)
    FakeFormWindow frmProgress;
    ProgressControls progress{
        TRAMLIX_BIND_FAKES_OF(TRAMLIX_PROGRESS_CONTROLS)
            .form = frmProgress};
};

}  // namespace tramlix::test
