#pragma once

#include <string>

namespace tramlix {

// The system's reason for error number `code` (errno), in the user's language,
// as the program's text (Windows-1252 bytes).
std::string ErrorText(int code);

}  // namespace tramlix
