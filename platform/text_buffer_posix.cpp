/*
 * Gives TextBuffer its growable memory on POSIX systems as anonymous private mappings. GrowBytes
 * maps a first block or enlarges an existing one, and ReleaseBytes unmaps it. Each new or moved
 * block gets a large-page hint. PopulatePages asks the kernel to fault pages in ahead of writing.
 * Any mapping failure throws std::bad_alloc, which TextBuffer::reserve catches to retry at the
 * exact size needed.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include <cstring>
#include <new>

#include "platform/text_buffer.h"

namespace tramlix {
namespace {

char* Map(std::size_t size) {
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    AdviseLargePages(static_cast<char*>(block), size);
    return static_cast<char*>(block);
}

}  // namespace

char* GrowBytes(char* block, std::size_t oldCapacity, std::size_t newCapacity) {
    if (!block) return Map(newCapacity);
#ifdef MREMAP_MAYMOVE
    // mremap keeps the contents but may return a new address, so the old pointer must not be used
    // afterwards.
    void* moved = mremap(block, oldCapacity, newCapacity, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) throw std::bad_alloc();
    AdviseLargePages(static_cast<char*>(moved), newCapacity);
    return static_cast<char*>(moved);
#else
    // Without mremap, the oldCapacity bytes are copied into a fresh mapping before the old one is
    // unmapped.
    char* fresh = Map(newCapacity);
    std::memcpy(fresh, block, oldCapacity);
    munmap(block, oldCapacity);
    return fresh;
#endif
}

void ReleaseBytes(char* block, std::size_t capacity) {
    if (block) munmap(block, capacity);
}

// Large pages make first use of fresh memory far cheaper.
void AdviseLargePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned range, so only the whole pages inside the block are advised.
    // With 4096-byte pages, data 0x1010 and size 0x3000, begin rounds up to 0x2000 and end rounds
    // down to 0x4000.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace tramlix

namespace tramlix {

bool PopulatePages(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Here begin rounds down, so the first partial page is populated too. A refusal from the
    // kernel returns false.
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
    return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
#else
    (void)data;
    (void)size;
    return false;
#endif
}

}  // namespace tramlix
