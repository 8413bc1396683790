#pragma once

// The real main window, built offscreen, with the window's logic and every
// handler installed, on real serial objects (ports named in the program folder)
// and the real clipboard; dialogs, the message loop's yield, the printer, the
// program's end and the progress window are fakes the test reads. What the
// integration tests and the benchmarks drive.

#include <QEventLoop>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "qt/serial/serial_factory_qt.h"
#include "qt/services/clipboard_qt.h"
#include "qt/window/window_builder.h"
#include "tests/fakes/fake_dialogs.h"
#include "tests/fakes/fake_progress_window.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_shell.h"
#include "qt/window/window_controls.h"
#include "workspace/main_form.h"
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix::test {

struct RealWindow {
    explicit RealWindow(const std::filesystem::path& programFolder)
        : factory(programFolder),
          services{factory, dialogs, programFolder, clipboard, messageLoop, printer, program} {
        logic.InstallHandlers();
    }

    qt::SerialFactoryQt factory;
    FakeDialogs dialogs;
    qt::ClipboardQt clipboard;
    FakeMessageLoop messageLoop;
    FakePrinter printer;
    FakeProgram program;
    Services services;
    qt::BuiltWindow built{MainForm()};
    PortLinkControls portLink = qt::PortLinkControlsOf(built);
    WorkspaceControls workspace = qt::WorkspaceControlsOf(built);
    FakeProgressWindow progressWindow;
    MGlobals globals;
    ZarUdovAduduzi logic{portLink, workspace, services, progressWindow.progress, globals};
};

// Runs the event loop as the program does (QTest::qWaitFor would sleep between
// turns) until `done`, or gives up after `patienceMs`.
inline bool WaitFor(const std::function<bool()>& done, int patienceMs = 120'000) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    check.start(5);
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

}  // namespace tramlix::test
