#pragma once

// The process's memory as Linux counts it in /proc/self/status, in MiB.

#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status ("VmRSS:", "VmHWM:"); -1 when it is missing.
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

// From here on the peak is measured anew (Linux: /proc/self/clear_refs); the
// peak it starts from.
inline double ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMiB("VmHWM:");
}

inline double PeakMiB() { return StatusMiB("VmHWM:"); }

}  // namespace bench
