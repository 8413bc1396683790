#pragma once

#include <filesystem>

#include "port_link/port_link_controls.h"
#include "port_link/services.h"
#include "tests/fakes/fake_clipboard.h"
#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_dialogs.h"
#include "tests/fakes/fake_display_pane.h"
#include "tests/fakes/fake_progress_window.h"
#include "tests/fakes/fake_rows.h"
#include "tests/fakes/fake_serial.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_shell.h"
#include "workspace/workspace_controls.h"

namespace tramlix::test {

// Every control of the main window and of the progress window as a fake, made
// from the components' lists of controls, with the services, ready to hand to
// the logic.
struct FakeWindow : FakeProgressWindow {
    explicit FakeWindow(std::filesystem::path programFolder);

    TRAMLIX_FAKES_OF(TRAMLIX_PORT_LINK_CONTROLS)
    TRAMLIX_FAKES_OF(TRAMLIX_WORKSPACE_CONTROLS)
    FakeForm form;
    FakeProgram program;

    FakeSerialFactory serialFactory;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeMessageLoop messageLoop;
    FakePrinter printer;
    PortLinkControls portLink{TRAMLIX_BIND_FAKES_OF(TRAMLIX_PORT_LINK_CONTROLS)};
    WorkspaceControls workspace{TRAMLIX_BIND_FAKES_OF(TRAMLIX_WORKSPACE_CONTROLS).form = form};
    Services services;
};

}  // namespace tramlix::test
