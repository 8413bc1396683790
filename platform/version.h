#pragma once

// The program's version numbers, set once by the build.
namespace tramlix {

inline constexpr int kVersionMajor = TRAMLIX_VERSION_MAJOR;
inline constexpr int kVersionMinor = TRAMLIX_VERSION_MINOR;
inline constexpr int kVersionRevision = TRAMLIX_VERSION_REVISION;

}  // namespace tramlix
