#include "platform/ini_file.h"

#include <algorithm>
#include <cstddef>

// After our own header: <windows.h> defines GetPrivateProfileString as a macro.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

namespace tramlix::ini_detail {

bool WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const auto chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 30));
        DWORD written = 0;
        ok = ::WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) != FALSE &&
             written > 0;
        done += written;
    }
    ok = ::FlushFileBuffers(handle) != FALSE && ok;
    ok = ::CloseHandle(handle) != FALSE && ok;
    if (!ok) ::DeleteFileW(file.c_str());
    return ok;
}

}  // namespace tramlix::ini_detail
