#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/system_memory.h"
#include "platform/system_memory_texts.h"

namespace tramlix {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void KeepSmaller(std::optional<std::uint64_t>& figure, std::optional<std::uint64_t> other) {
    if (other && (!figure || *other < *figure)) figure = other;
}

// A cgroup version's files: its limit, its usage, and the file cache within the
// usage that the kernel drops before it refuses memory (usage counts it, as
// MemAvailable does not).
struct CgroupFiles {
    const char* mount;
    const char* limit;
    const char* usage;
    const char* inactiveFileKey;  // in memory.stat
};
constexpr CgroupFiles kCgroupV2{"/sys/fs/cgroup", "memory.max", "memory.current", "inactive_file"};
constexpr CgroupFiles kCgroupV1{"/sys/fs/cgroup/memory", "memory.limit_in_bytes", "memory.usage_in_bytes",
                                "total_inactive_file"};

// The least that the process's cgroup or a cgroup above it leaves.
std::optional<std::uint64_t> CgroupRoom(const std::optional<std::string>& path, const CgroupFiles& files) {
    std::optional<std::uint64_t> room;
    if (!path) return room;
    for (const std::string& level : memory_texts::CgroupLevels(*path)) {
        const std::string folder = files.mount + (level == "/" ? "" : level) + "/";
        const std::uint64_t cache = memory_texts::StatValue(ReadText(folder + "memory.stat"), files.inactiveFileKey);
        KeepSmaller(room, memory_texts::CgroupRoom(ReadText(folder + files.limit), ReadText(folder + files.usage),
                                                   cache));
    }
    return room;
}

}  // namespace

std::optional<std::uint64_t> AvailableMemory() {
    // Linux counts the caches it can drop as available; free pages alone would
    // understate it badly.
    std::optional<std::uint64_t> available = memory_texts::MemAvailable(ReadText("/proc/meminfo"));
    if (!available) {
        const long pages = sysconf(_SC_AVPHYS_PAGES);
        const long size = sysconf(_SC_PAGESIZE);
        if (pages > 0 && size > 0)
            available = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
    }
    // A container's limit holds too, where it allows less.
    const std::string cgroup = ReadText("/proc/self/cgroup");
    KeepSmaller(available, CgroupRoom(memory_texts::CgroupV2Path(cgroup), kCgroupV2));
    KeepSmaller(available, CgroupRoom(memory_texts::CgroupV1MemoryPath(cgroup), kCgroupV1));
    return available;
}

}  // namespace tramlix
