/*
 * Keeps one parsed snapshot of the last INI file read, shared by every caller under cacheLock.
 * Each lookup first takes the file's identity: a settled snapshot with the same identity is reused
 * without reading. Otherwise the file is read again and, when its bytes are unchanged, the
 * existing index is kept under the new identity. A file with no identity or one that fails to read
 * drops the cache.
 */
#include "platform/ini_cache.h"

#include <memory>
#include <mutex>

#include "platform/ini_lines.h"
#include "platform/ini_snapshot.h"

namespace tramlix::ini_detail {
namespace {

struct Cached {
    FileIdentity identity;
    bool settled = false;
    IniSnapshot snapshot;
};

std::mutex cacheLock;
std::unique_ptr<Cached> cache;  // guarded by cacheLock

// The snapshot of the file as it is now; nullptr when the file reads as empty.
IniSnapshot* Current(const std::filesystem::path& file) {
    const auto identity = IdentityOf(file);
    if (!identity) {
        cache.reset();
        return nullptr;
    }
    if (cache && cache->settled && cache->identity == *identity) return &cache->snapshot;

    std::string bytes;
    FileIdentity read;
    if (!ReadRegularFile(file, bytes, read)) {
        cache.reset();
        return nullptr;
    }
    // Comparing the bytes keeps the parsed index across a rewrite that left the content as it was.
    if (cache && cache->snapshot.text() == bytes) {  // unchanged: keep what is indexed
        cache->identity = read;
        cache->settled = Settled(read);
    } else {
        cache = std::make_unique<Cached>(
            Cached{read, Settled(read), IniSnapshot(std::move(bytes))});
    }
    return &cache->snapshot;
}

}  // namespace

std::optional<std::string> CachedValue(std::string_view section, std::string_view key,
                                       const std::filesystem::path& file) {
    const std::lock_guard<std::mutex> lock(cacheLock);
    IniSnapshot* snapshot = Current(file);
    if (!snapshot) return std::nullopt;
    const auto value = snapshot->Find(section, key);
    if (!value) return std::nullopt;
    return ValueRead(*value);
}

void ForgetSnapshot() {
    const std::lock_guard<std::mutex> lock(cacheLock);
    cache.reset();
}

}  // namespace tramlix::ini_detail
