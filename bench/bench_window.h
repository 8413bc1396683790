#pragma once

// The real main window with the logic and every handler installed, offscreen,
// without ports: what the workspace benchmarks drive. Also the process's peak
// memory, measured from a reset.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

#include "port_link/handlers.h"
#include "port_link/main_form.h"
#include "port_link/zar_udov_aduduzi.h"
#include "qt/display_pane/display_pane_widget.h"
#include "qt/serial/serial_factory_qt.h"
#include "qt/services/clipboard_qt.h"
#include "qt/window/window_builder.h"
#include "tests/fakes/fake_dialogs.h"
#include "tests/fakes/fake_progress_window.h"
#include "tests/fakes/fake_shell.h"
#include "workspace/handlers.h"

namespace bench {

constexpr double kMiB = 1024.0 * 1024.0;

struct BenchWindow {
    BenchWindow() {
        tramlix::InstallPortLinkHandlers(logic);
        tramlix::InstallWorkspaceHandlers(logic, workspace);
        built.window().show();
        QApplication::processEvents();
    }
    tramlix::qt::DisplayPaneWidget& pane() {
        return built.find<tramlix::qt::DisplayPaneWidget>("TxtDisp2");
    }
    // Runs the handler of a menu item as a click on it does.
    void choose(const char* item) { built.menuItem(item).trigger(); }

    QTemporaryDir folder;
    tramlix::qt::SerialFactoryQt factory{folder.path().toStdString()};
    tramlix::test::FakeDialogs dialogs;
    tramlix::qt::ClipboardQt clipboard;
    tramlix::test::FakeMessageLoop messageLoop;
    tramlix::test::FakePrinter printer;
    tramlix::test::FakeProgram program;
    tramlix::Services services{factory, dialogs, folder.path().toStdString(), clipboard, messageLoop, printer, program};
    tramlix::qt::BuiltWindow built{tramlix::MainForm()};
    tramlix::ZarUdovAduduzi logic{built.controls(), services};
    tramlix::test::FakeProgressWindow progressWindow;
    tramlix::Workspace workspace{progressWindow.progress};
};

inline double StatusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    return -1;
}

// From here on the peak is measured anew (Linux: /proc/self/clear_refs).
inline double ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMiB("VmHWM:");
}

inline double PeakMiB() { return StatusMiB("VmHWM:"); }

inline void OffscreenByDefault() {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace bench
