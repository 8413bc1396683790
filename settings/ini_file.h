#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_snapshot.h"

// The settings file, read and written one key at a time like the Windows
// private-profile functions: "[section]" headers, "key=value" lines, section and key
// names compared without regard to ASCII case, ';' comment lines. Nothing is cached:
// every call reads the file anew; a ProfileSnapshot answers a burst of lookups from one read.
namespace tramlix {

// The value of `key` in the first `section` of `file`: trimmed of blanks and tabs,
// stripped of one pair of enclosing quotes (" or '), cut at a NUL byte and at
// 254 characters. A missing or unreadable file, section or key gives `defaultValue`
// (also cut at 254). The first of duplicate keys wins.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue,
                                    const std::filesystem::path& file);

// Sets `key` to `value` in the first `section` of `file`: replaces the first such key
// line, or adds one after the section's last key line (or its header), or adds the
// section at the end, creating the file when missing. All other lines keep their
// bytes; lines written end with CR LF. CR and LF are removed from the names and the
// value, so a write adds exactly one key line. The file is replaced atomically.
// Returns false, leaving the file as it was, when the file cannot be read or replaced
// or when a name cannot be stored (empty, a section name with ']', a key with '=' or
// starting with '[' or ';').
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& file);

// The file as one read found it, answering any number of lookups exactly as
// GetPrivateProfileString would have then: start-up reads some thirty keys, and a
// large or broken file must cost one pass over it, not one per key.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue);

private:
    std::filesystem::path file_;
    std::optional<ini_detail::IniSnapshot> snapshot_;  // none: missing or unreadable
};

namespace ini_detail {
// The whole of the regular file at `file`; false when it is missing, not a regular file
// or cannot be read.
bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes);

// Creates `file`, which must not exist yet, writes `bytes` and flushes them to the
// disk. On failure removes what it created and returns false.
bool WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes);
}  // namespace ini_detail

}  // namespace tramlix
