#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace tramlix {

// The settings file's one section and the option keys; each port's own keys
// are its PortTexts'.
namespace settings_key {
inline constexpr std::string_view kSection = "MivraComm";
inline constexpr std::string_view LineMonitor = "LineMonitor";
inline constexpr std::string_view EnableLineNo = "EnableLineNo";
inline constexpr std::string_view DualPort = "DualPort";
inline constexpr std::string_view EnableCRCL = "EnableCRCL";
inline constexpr std::string_view DataLogMode = "DataLogMode";
}  // namespace settings_key

// The settings file read and written one key at a time. While a Burst lives,
// the file is read once for all lookups: start-up reads some thirty keys, and a
// large or broken file must not cost a pass per key. A write ends what was read.
class Profile {
public:
    std::string Read(std::string_view section, std::string_view key, const std::filesystem::path& file) const;
    // A failure is silent: the option stays as it is for this run.
    void Write(std::string_view section, std::string_view key, std::string_view value,
               const std::filesystem::path& file) const;

    class Burst {
    public:
        explicit Burst(const Profile& settings) : settings_(settings) { ++settings_.bursts_; }
        ~Burst() {
            if (--settings_.bursts_ == 0) settings_.snapshot_.reset();
        }
        Burst(const Burst&) = delete;
        Burst& operator=(const Burst&) = delete;

    private:
        const Profile& settings_;
    };

private:
    mutable int bursts_ = 0;
    mutable std::optional<ProfileSnapshot> snapshot_;
};

}  // namespace tramlix
