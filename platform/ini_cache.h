#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// One parsed snapshot of the settings file, shared by all lookups, so that a start-up's
// many lookups cost one read of the file. Each lookup checks the file's identity (one
// stat); the file is read again when it changed, or when it changed so recently that a
// further change might not show in its identity.
namespace tramlix::ini_detail {

// What tells one state of a file from another without reading it.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;  // the inode, or the file's index on its volume
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // the system's own units
    std::int64_t changed = 0;   // status change (the inode's), where the system keeps one

    bool operator==(const FileIdentity&) const = default;
};

// The value of `key` in the first `section` of `file` as it reads (ValueRead); nullopt
// when the file, the section or the key is not there. Names are already trimmed.
std::optional<std::string> CachedValue(std::string_view section, std::string_view key,
                                       const std::filesystem::path& file);

// Drops the snapshot: this program has just written a settings file.
void ForgetSnapshot();

// Platform parts (ini_file_posix.cpp, ini_file_win.cpp).

// The identity of the regular file at `file` (links followed); nullopt when there is
// none or it cannot be examined.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

// Reads the regular file at `file` whole; `identity` is the one it had when opened.
// False when it is missing, not a regular file or cannot be read.
bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes,
                     FileIdentity& identity);

// Whether a change made to the file from now on is sure to change its identity: its
// last change lies further back than the coarsest clock step of any file system.
bool Settled(const FileIdentity& identity);

}  // namespace tramlix::ini_detail
