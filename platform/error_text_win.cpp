#include <system_error>

#include "platform/error_text.h"

namespace tramlix {

// The C runtime's messages are in the program's own code page already.
std::string ErrorText(int code) { return std::generic_category().message(code); }

}  // namespace tramlix
