#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings file's bytes as read once, answering any number of lookups. A section
// is indexed the first time a lookup asks for it, in one pass over the file; lines
// outside it are only checked for being a header.
namespace tramlix::ini_detail {

class IniSnapshot {
public:
    explicit IniSnapshot(std::string text) : text_(std::move(text)) {}

    // The raw value (as ParseKeyLine gives it) of the first `key` line in the first
    // `section`; nullopt when there is none. Names are compared as SameName does.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key);

    const std::string& text() const { return text_; }

private:
    struct Entry {
        std::string_view key, value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> keys;  // sorted by NameBefore, one entry per name: the file's first
    };

    const Section& Indexed(std::string_view section);

    std::string text_;
    std::vector<Section> sections_;  // the sections asked for so far
};

}  // namespace tramlix::ini_detail
