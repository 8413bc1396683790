#include "settings/ini_snapshot.h"

#include <algorithm>
#include <cstring>

#include "settings/ini_lines.h"

namespace tramlix::ini_detail {
namespace {

// The lines of a text: CR LF, a lone LF and a lone CR each end one. Empty lines may
// come out too (between a CR and an LF); they read as nothing. The next CR and the
// next LF are each searched once, so a text with only one kind costs one pass.
class LineScanner {
public:
    explicit LineScanner(std::string_view text)
        : pos_(text.data()), end_(text.data() + text.size()), cr_(Find('\r')), lf_(Find('\n')) {}

    bool Next(std::string_view& line) {
        if (pos_ == end_) return false;
        if (cr_ < pos_) cr_ = Find('\r');
        if (lf_ < pos_) lf_ = Find('\n');
        const char* stop = std::min(cr_, lf_);
        line = std::string_view(pos_, static_cast<std::size_t>(stop - pos_));
        pos_ = stop == end_ ? end_ : stop + 1;
        return true;
    }

private:
    const char* Find(char c) const {
        const void* hit = std::memchr(pos_, c, static_cast<std::size_t>(end_ - pos_));
        return hit ? static_cast<const char*>(hit) : end_;
    }

    const char* pos_;
    const char* end_;
    const char* cr_;  // the next CR at or after pos_, or end_
    const char* lf_;  // the next LF at or after pos_, or end_
};

// Most lines are not headers; they are told apart by their first character.
bool MaybeHeader(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t') return c == '[';
    return false;
}

}  // namespace

std::optional<std::string_view> IniSnapshot::Find(std::string_view section, std::string_view key) {
    const std::vector<Entry>& keys = Indexed(section).keys;
    const auto it =
        std::lower_bound(keys.begin(), keys.end(), key,
                         [](const Entry& e, std::string_view k) { return NameBefore(e.key, k); });
    if (it == keys.end() || !SameName(it->key, key)) return std::nullopt;
    return it->value;
}

const IniSnapshot::Section& IniSnapshot::Indexed(std::string_view section) {
    for (const Section& known : sections_)
        if (SameName(known.name, section)) return known;

    Section found{std::string(section), {}};
    LineScanner lines(text_);
    std::string_view line;
    bool inside = false;
    while (lines.Next(line)) {
        if (MaybeHeader(line)) {
            if (const auto name = SectionName(line)) {
                if (inside) break;  // only the first section of the name counts
                inside = SameName(*name, section);
                continue;
            }
        }
        if (!inside) continue;
        if (const auto keyLine = ParseKeyLine(line))
            found.keys.push_back({keyLine->name, keyLine->value});
    }
    // Stable: among keys of one name the file's first stays first.
    std::stable_sort(found.keys.begin(), found.keys.end(),
                     [](const Entry& a, const Entry& b) { return NameBefore(a.key, b.key); });
    found.keys.erase(
        std::unique(found.keys.begin(), found.keys.end(),
                    [](const Entry& a, const Entry& b) { return SameName(a.key, b.key); }),
        found.keys.end());
    sections_.push_back(std::move(found));
    return sections_.back();
}

}  // namespace tramlix::ini_detail
