#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace tramlix {

// What went wrong, for a caller to decide on; the text is for the user.
enum class ErrorKind {
    General,         // none of the kinds below
    Busy,            // held open already: by another object or program, or by this object
    Missing,         // no such device, file or printer
    NoPermission,    // the system refuses this user access
    RefusedSetting,  // a value out of range, or one that the device refuses
    PortClosed,      // the operation needs an open port
    DeviceGone,      // the device went away while the port was open
    InputOutput,     // reading or writing failed
};

// Every refusal of a platform operation (a bad settings text, a missing or busy
// device, a write to a closed port ...) is thrown as this type, with its kind
// and a message that says what went wrong.
class PlatformError : public std::runtime_error {
public:
    PlatformError(ErrorKind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}

    ErrorKind kind() const noexcept { return kind_; }

private:
    ErrorKind kind_;
};

// The kind of a failure to open or find a file or device that the system
// reported as `code`: Missing, NoPermission, Busy, else General.
ErrorKind OpeningErrorKind(std::error_code code);

}  // namespace tramlix
