/*
 * Outside a Burst each lookup reads the file itself; inside one, lookups share a snapshot, which
 * any write drops.
 */
#include "port_link/profile.h"

#include "settings/ini_file.h"

namespace tramlix {

std::string Profile::Read(std::string_view section, std::string_view key,
                          const std::filesystem::path& file) const {
    if (bursts_ == 0) return GetPrivateProfileString(section, key, "", file);
    // A lookup on another file replaces the snapshot, so only the latest file stays cached.
    if (!snapshot_ || snapshot_->file() != file) snapshot_.emplace(file);
    return snapshot_->GetString(section, key, "");
}

void Profile::Write(std::string_view section, std::string_view key, std::string_view value,
                    const std::filesystem::path& file) const {
    snapshot_.reset();  // a later lookup reads what was written
    WritePrivateProfileString(section, key, value, file);
}

}  // namespace tramlix
