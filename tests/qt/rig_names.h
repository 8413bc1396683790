#pragma once

#include <string>

namespace tramlix::test {

// Names a typed contract suite's cases after their rig's kName.
struct RigNames {
    template <class Rig>
    static std::string GetName(int) {
        return Rig::kName;
    }
};

}  // namespace tramlix::test
