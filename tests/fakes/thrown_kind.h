#pragma once

#include <optional>
#include <ostream>
#include <utility>

#include "platform/errors.h"

namespace tramlix {

// A failed expectation names the kind.
inline void PrintTo(ErrorKind kind, std::ostream* out) {
    switch (kind) {
    case ErrorKind::General: *out << "General"; return;
    case ErrorKind::Busy: *out << "Busy"; return;
    case ErrorKind::Missing: *out << "Missing"; return;
    case ErrorKind::NoPermission: *out << "NoPermission"; return;
    case ErrorKind::RefusedSetting: *out << "RefusedSetting"; return;
    case ErrorKind::PortClosed: *out << "PortClosed"; return;
    case ErrorKind::DeviceGone: *out << "DeviceGone"; return;
    case ErrorKind::InputOutput: *out << "InputOutput"; return;
    }
    *out << "ErrorKind " << static_cast<int>(kind);
}

namespace test {

// The kind of the PlatformError that `call` throws; nothing when it throws none.
template <typename Call>
std::optional<ErrorKind> ThrownKind(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const PlatformError& error) {
        return error.kind();
    }
    return std::nullopt;
}

}  // namespace test
}  // namespace tramlix
