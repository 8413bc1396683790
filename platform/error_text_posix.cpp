#include <langinfo.h>

#include <cstring>
#include <system_error>

#include "platform/error_text.h"
#include "platform/path_text.h"

namespace tramlix {

std::string ErrorText(int code) {
    const std::string message = std::generic_category().message(code);
    // A UTF-8 locale gives UTF-8; the single-byte Latin ones already suit.
    if (std::strcmp(::nl_langinfo(CODESET), "UTF-8") != 0) return message;
    return Utf8ToCp1252({reinterpret_cast<const char8_t*>(message.data()), message.size()});
}

}  // namespace tramlix
