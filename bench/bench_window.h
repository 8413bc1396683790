#pragma once

// The real main window with the logic and every handler installed, offscreen,
// without ports: what the workspace benchmarks drive. Also the process's peak
// memory, measured from a reset.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_main.h"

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


}  // namespace bench
