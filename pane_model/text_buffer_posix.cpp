/*
 * Page-level memory hints through madvise, each compiled to nothing where the system headers lack
 * the flag: a request for large pages over a block, and faulting a range in ahead of writes.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "pane_model/text_buffer.h"
#include "pane_model/text_buffer_warmer.h"

namespace tramlix {

// Large pages make first use of fresh memory far cheaper.
void AdviseLargePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end rounded down to page boundaries, so only whole pages
    // inside the block are advised.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

bool PopulatePages(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The start is rounded down so a partial first page is included; false means the faulting
    // failed or is unsupported.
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
