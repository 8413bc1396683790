/*
 * Passes the large-page hint to madvise where MADV_HUGEPAGE exists; otherwise it does nothing.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "qt/text_buffer.h"

namespace tramlix::qt {

void AdviseLargePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Only whole pages inside the buffer: data at 5000, size 10000 and 4096-byte pages give 8192
    // to 12288.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace tramlix::qt
