#pragma once

// What every benchmark's main does: its options from the command line (or the
// environment), offscreen unless a platform or a display is named, and Google
// Benchmark's runs inside an application.

#include <QApplication>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// The value of "--name=value", else of the environment variable `env` (when
// named), else `fallback`.
inline std::string Option(int argc, char** argv, std::string_view name, std::string fallback = {},
                          const char* env = nullptr) {
    const std::string prefix = "--" + std::string(name) + "=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(prefix)) return argv[i] + prefix.size();
    if (const char* value = env ? std::getenv(env) : nullptr) return value;
    return fallback;
}

// A positive number option; `fallback` where it is missing or not positive.
inline double NumberOption(int argc, char** argv, std::string_view name, double fallback,
                           const char* env = nullptr) {
    const double value = std::atof(Option(argc, argv, name, "", env).c_str());
    return value > 0 ? value : fallback;
}

// Whether the command line holds `flag` ("--child").
inline bool HasFlag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (flag == argv[i]) return true;
    return false;
}

// Offscreen unless a platform or a display is named.
inline void OffscreenByDefault() {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The sizes a benchmark uses, scaled by TRAMLIX_BENCH_SCALE or --scale=F (default 1).
inline double Scale(int argc, char** argv) { return NumberOption(argc, argv, "scale", 1.0, "TRAMLIX_BENCH_SCALE"); }

// Runs the registered benchmarks in an application, with `defaults` before the
// command line's own arguments (which override them).
template <typename Application = QApplication>
int RunBenchmarks(int argc, char** argv, std::vector<std::string> defaults = {}) {
    OffscreenByDefault();
    std::vector<char*> args{argv[0]};
    for (std::string& option : defaults) args.push_back(option.data());
    for (int i = 1; i < argc; ++i)
        if (!std::string_view(argv[i]).starts_with("--scale=")) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    Application app(count, args.data());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
