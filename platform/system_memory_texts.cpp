/*
 * Pulls memory figures out of the text of Linux files. MemAvailable reads /proc/meminfo, and the
 * two path functions find the process's cgroup in /proc/self/cgroup. CgroupLevels lists that
 * cgroup and every level above it, StatValue reads one memory.stat key, and CgroupRoom works out
 * what a limit leaves. Every function takes text that has already been read, so none touches a
 * file. They share Trimmed and Number for decimal values with surrounding whitespace, and
 * ForEachLine for walking lines. A missing or malformed value gives nullopt, or 0 from StatValue,
 * rather than an exception.
 */
#include "platform/system_memory_texts.h"

#include <algorithm>
#include <charconv>

namespace tramlix::memory_texts {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // Takes the span from the first to the last non-whitespace character inclusive: " 42\n" gives
    // "42". All-whitespace text gives an empty view.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<std::uint64_t> Number(std::string_view text) {
    text = Trimmed(text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "max", a negative number and any value beyond 64 bits all fail here and give nullopt, which
    // is how an unlimited cgroup limit reads as nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Each line in turn, without its line break.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    // A final line break adds no empty last line, because the loop stops on empty text.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

bool NamesMemory(std::string_view controllers) {
    while (true) {
        const std::size_t comma = controllers.find(',');
        // Whole comma-separated names are compared, so "cpu,memory" matches but a name that merely
        // begins with "memory" does not.
        if (controllers.substr(0, comma) == "memory") return true;
        if (comma == std::string_view::npos) return false;
        controllers.remove_prefix(comma + 1);
    }
}

// "hierarchy:controllers:path": the path of the first line that `wanted` takes.
template <typename Wanted>
std::optional<std::string> CgroupPath(std::string_view procSelfCgroup, Wanted&& wanted) {
    std::optional<std::string> path;
    ForEachLine(procSelfCgroup, [&](std::string_view line) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        // Lines without two colons are skipped. Once a path is found, later lines are ignored, so
        // the first match wins.
        if (path || second == std::string_view::npos) return;
        const std::string_view hierarchy = line.substr(0, first);
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        // Only the first two colons split the line, so a colon inside the path stays part of it.
        const std::string_view rest = Trimmed(line.substr(second + 1));
        if (wanted(hierarchy, controllers) && rest.starts_with('/')) path = std::string(rest);
    });
    return path;
}

}  // namespace

std::optional<std::uint64_t> MemAvailable(std::string_view meminfo) {
    std::optional<std::uint64_t> bytes;
    ForEachLine(meminfo, [&](std::string_view line) {
        constexpr std::string_view kKey = "MemAvailable:";
        if (bytes || !line.starts_with(kKey)) return;
        std::string_view value = Trimmed(line.substr(kKey.size()));
        if (!value.ends_with("kB")) return;
        value.remove_suffix(2);
        // The kB figure is multiplied by 1024: "MemAvailable:   2048 kB" gives 2097152. The bound
        // refuses counts whose bytes would not fit in 64 bits.
        if (const auto kib = Number(value); kib && *kib <= UINT64_MAX / 1024) bytes = *kib * 1024;
    });
    return bytes;
}

std::optional<std::string> CgroupV2Path(std::string_view procSelfCgroup) {
    return CgroupPath(procSelfCgroup, [](std::string_view hierarchy, std::string_view controllers) {
        // A v2 line is "0::/path": hierarchy 0 and an empty controller list.
        return hierarchy == "0" && controllers.empty();
    });
}

std::optional<std::string> CgroupV1MemoryPath(std::string_view procSelfCgroup) {
    return CgroupPath(procSelfCgroup, [](std::string_view, std::string_view controllers) {
        return NamesMemory(controllers);
    });
}

std::vector<std::string> CgroupLevels(std::string_view path) {
    std::vector<std::string> levels;
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    // "/a/b/" loses its trailing slash and yields "/a/b", then "/a". For "/a", find_last_of gives
    // 0, the empty substr becomes "/", and the loop ends. "/" alone yields only the final "/".
    while (path.size() > 1) {
        levels.emplace_back(path);
        path = path.substr(0, path.find_last_of('/'));
        if (path.empty()) path = "/";
    }
    levels.emplace_back("/");
    return levels;
}

std::uint64_t StatValue(std::string_view memoryStat, std::string_view key) {
    std::uint64_t value = 0;
    ForEachLine(memoryStat, [&](std::string_view line) {
        // The key must be followed by a space, so "inactive_file" does not match a longer key that
        // starts with it. A later matching line overwrites an earlier one.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ' ')
            value = Number(line.substr(key.size() + 1)).value_or(0);
    });
    return value;
}

std::optional<std::uint64_t> CgroupRoom(std::string_view limit, std::string_view usage, std::uint64_t reclaimable) {
    const auto max = Number(limit);
    auto used = Number(usage);
    if (!max || !used) return std::nullopt;
    *used -= std::min(*used, reclaimable);
    return *max > *used ? *max - *used : 0;
}

}  // namespace tramlix::memory_texts
