#pragma once

#include <stdexcept>
#include <string>

namespace tramlix {

// Every refusal of a platform operation (a bad settings text, a missing or busy
// device, a write to a closed port ...) is thrown as this type, with a message
// that says what went wrong.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tramlix
