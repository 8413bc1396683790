#include "workspace/memory_room.h"

#include <string>

#include "platform/errors.h"
#include "platform/system_memory.h"

namespace tramlix {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
// What the rest of the program needs to go on (the display's index of rows
// among it).
constexpr std::uint64_t kReserveForTheRest = 64 * kMiB;
// Below this a text is built without asking: it is no threat, and a full
// system must not refuse a word of a few letters.
constexpr std::uint64_t kAlwaysFits = kMiB;

}  // namespace

void RequireMemoryFor(std::uint64_t bytes, std::string_view what) {
    if (bytes >= kAlwaysFits) RequireMemoryFor(bytes, what, AvailableMemory());
}

void ReserveFor(std::string& text, std::size_t more, std::string_view what) {
    RequireMemoryFor(text.size() + more, what);
    text.reserve(text.size() + more);
}

void RequireMemoryFor(std::uint64_t bytes, std::string_view what, std::optional<std::uint64_t> available) {
    if (bytes < kAlwaysFits) return;
    const std::uint64_t needed = bytes + kReserveForTheRest;
    auto needs = [&] {
        return std::string(what) + " needs " + std::to_string((needed + kMiB - 1) / kMiB) + " MiB of memory";
    };
    if (bytes > std::string().max_size())
        throw PlatformError(ErrorKind::General, needs() + ", more than the program can address");
    if (available && needed > *available)
        throw PlatformError(ErrorKind::General,
                            needs() + ", but only " + std::to_string(*available / kMiB) + " MiB are available");
}

}  // namespace tramlix
