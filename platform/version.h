#pragma once

#include <string>
#include <string_view>

// The program's version numbers, set once by the build.
namespace tramlix {

inline constexpr int kVersionMajor = TRAMLIX_VERSION_MAJOR;
inline constexpr int kVersionMinor = TRAMLIX_VERSION_MINOR;
inline constexpr int kVersionRevision = TRAMLIX_VERSION_REVISION;

// The program's name, `gap`, and "v3.0.0": the version text, which the status
// line and the print title show in spacings of their own.
inline std::string VersionText(std::string_view gap) {
    return "Tramlix" + std::string(gap) + "v" + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

}  // namespace tramlix
