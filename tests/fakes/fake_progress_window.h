#pragma once

#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_services.h"
#include "workspace/workspace.h"

namespace tramlix::test {

// The hex view's progress window as fakes, ready to hand to the workspace.
struct FakeProgressWindow {
    FakeFormWindow frmProgress;
    FakeLabel lblProgress;
    FakeProgressBar prgProgress;
    FakeButton cmdStop;
    FrmProgress progress{frmProgress, lblProgress, prgProgress, cmdStop};
};

}  // namespace tramlix::test
