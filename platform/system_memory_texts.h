#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What Linux says of memory, read from the texts of its files; the reading of
// the files themselves is system_memory_posix.cpp's.
namespace tramlix::memory_texts {

// "MemAvailable" of /proc/meminfo, in bytes.
std::optional<std::uint64_t> MemAvailable(std::string_view meminfo);

// The process's cgroup from /proc/self/cgroup: the path of the v2 line
// ("0::/path"), or of the v1 line whose controllers include "memory".
std::optional<std::string> CgroupV2Path(std::string_view procSelfCgroup);
std::optional<std::string> CgroupV1MemoryPath(std::string_view procSelfCgroup);

// A cgroup and each cgroup above it, itself first and "/" last. A limit higher
// up holds as well; and where the cgroup's own folder is the mount's root (in
// a container) its path leads nowhere, so the levels above lead to it.
std::vector<std::string> CgroupLevels(std::string_view path);

// The value of `key` in a cgroup's memory.stat ("key value" lines); 0 when it
// is missing or not a number.
std::uint64_t StatValue(std::string_view memoryStat, std::string_view key);

// What a cgroup leaves: its limit less what it uses, less the file cache it
// can drop (0 when it uses more); nothing when it has no limit ("max") or a
// text is not a number.
std::optional<std::uint64_t> CgroupRoom(std::string_view limit, std::string_view usage,
                                        std::uint64_t reclaimable = 0);

}  // namespace tramlix::memory_texts
