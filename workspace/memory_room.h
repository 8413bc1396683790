#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tramlix {

// Before a text of `bytes` is built: the memory available must hold it and
// leave room for the rest of the program, so that a result never takes the
// last of memory. Throws PlatformError, "<what> needs N MiB of memory, but only
// M MiB are available". A small text always passes.
void RequireMemoryFor(std::uint64_t bytes, std::string_view what);
// Reserves room in `text` for `more` bytes once RequireMemoryFor allows the whole.
void ReserveFor(std::string& text, std::size_t more, std::string_view what);
// The same against the figure given (nothing: the system doesn't say).
void RequireMemoryFor(std::uint64_t bytes, std::string_view what, std::optional<std::uint64_t> available);

}  // namespace tramlix
