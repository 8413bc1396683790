#pragma once

// The real main window with the logic and every handler installed, offscreen,
// without ports: what the workspace benchmarks drive. Also the process's peak
// memory, measured from a reset.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_main.h"
#include "bench/process_memory.h"

#include "qt/display_pane/display_pane_widget.h"
#include "tests/qt/real_window.h"

namespace bench {

constexpr double kMiB = 1024.0 * 1024.0;

struct BenchWindow {
    BenchWindow() {
        built.window().show();
        QApplication::processEvents();
    }
    tramlix::qt::DisplayPaneWidget& pane() {
        return built.find<tramlix::qt::DisplayPaneWidget>("TxtDisp2");
    }
    // Runs the handler of a menu item as a click on it does.
    void choose(const char* item) { built.menuItem(item).trigger(); }

    QTemporaryDir folder;
    tramlix::test::RealWindow real{folder.path().toStdString()};
    tramlix::test::FakeDialogs& dialogs = real.dialogs;
    tramlix::qt::BuiltWindow& built = real.built;
    tramlix::ZarUdovAduduzi& logic = real.logic;
};



}  // namespace bench
