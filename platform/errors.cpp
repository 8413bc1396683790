#include "platform/errors.h"

namespace tramlix {

// Compared as portable conditions, so that errno values and Windows' own
// codes both map.
ErrorKind OpeningErrorKind(std::error_code code) {
    using std::errc;
    for (const errc missing : {errc::no_such_file_or_directory, errc::no_such_device,
                               errc::no_such_device_or_address, errc::not_a_directory})
        if (code == missing) return ErrorKind::Missing;
    for (const errc refused : {errc::permission_denied, errc::operation_not_permitted,
                               errc::read_only_file_system})
        if (code == refused) return ErrorKind::NoPermission;
    // A file leased by another program refuses an opening that must not wait.
    for (const errc held : {errc::device_or_resource_busy, errc::text_file_busy,
                            errc::resource_unavailable_try_again})
        if (code == held) return ErrorKind::Busy;
    return ErrorKind::General;
}

}  // namespace tramlix
