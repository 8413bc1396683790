#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include <cstring>
#include <new>

#include "pane_model/text_buffer.h"

namespace tramlix {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t RoundToPages(std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) & ~(page - 1);
}

// `size` bytes of address space from a large-page boundary: the system can back
// all of it with large pages, and moving it moves whole page tables rather than
// every page.
char* MapAligned(std::size_t size, int protection) {
    if (size == 0) throw std::bad_alloc();  // as mmap refuses it
    const std::size_t span = RoundToPages(size) + kLargePage;
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (protection == PROT_NONE ? MAP_NORESERVE : 0);
    void* raw = mmap(nullptr, span, protection, flags, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = aligned + RoundToPages(size);
    if (aligned > start) munmap(raw, aligned - start);
    if (start + span > end) munmap(reinterpret_cast<void*>(end), start + span - end);
    return reinterpret_cast<char*>(aligned);
}

}  // namespace

char* GrowBytes(char* block, std::size_t oldCapacity, std::size_t newCapacity) {
    if (!block) return MapAligned(newCapacity, PROT_READ | PROT_WRITE);
#ifdef MREMAP_FIXED
    // In place where the addresses after the block are free; else moved to a
    // large-page boundary, as it stood.
    void* grown = mremap(block, oldCapacity, newCapacity, 0);
    if (grown == MAP_FAILED) {
        char* place = MapAligned(newCapacity, PROT_NONE);
        grown = mremap(block, oldCapacity, newCapacity, MREMAP_MAYMOVE | MREMAP_FIXED, place);
        if (grown == MAP_FAILED) {
            munmap(place, newCapacity);
            throw std::bad_alloc();
        }
    }
    return static_cast<char*>(grown);
#else
    char* fresh = MapAligned(newCapacity, PROT_READ | PROT_WRITE);
    std::memcpy(fresh, block, oldCapacity);
    munmap(block, oldCapacity);
    return fresh;
#endif
}

void ReleaseBytes(char* block, std::size_t capacity) {
    if (block) munmap(block, capacity);
}

// The memory checks see nothing of mapped memory.
void MarkTextEnd(char*, std::size_t, std::size_t, std::size_t) {}

}  // namespace tramlix
