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

inline void OffscreenByDefault() {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks in an application, offscreen unless a platform is named.
// The sizes they use are scaled by TRAMLIX_BENCH_SCALE or --scale=F (default 1).
inline int RunBenchmarks(int argc, char** argv, double& scale) {
    if (const char* env = std::getenv("TRAMLIX_BENCH_SCALE")) scale = std::atof(env);
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--scale=", 0) == 0)
            scale = std::atof(arg.c_str() + 8);
        else
            args.push_back(argv[i]);
    }
    if (!(scale > 0)) scale = 1.0;
    OffscreenByDefault();
    int count = static_cast<int>(args.size());
    QApplication app(count, args.data());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
