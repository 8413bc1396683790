#pragma once

#include <cstdint>

namespace tramlix {

// Bytes of memory that a new allocation can have without pushing the system
// into swapping or out of memory; 0 when the system doesn't say.
std::uint64_t AvailableMemory();

}  // namespace tramlix
