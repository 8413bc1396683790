#pragma once

#include <cstdint>
#include <optional>

namespace tramlix {

// Bytes of memory that a new allocation can have without pushing the system
// into swapping or out of memory, nor the process's container past its limit;
// nothing when the system doesn't say.
std::optional<std::uint64_t> AvailableMemory();

}  // namespace tramlix
