#include <cstdlib>
#include <new>

#include "platform/text_buffer.h"

namespace tramlix {

// The C runtime's realloc extends a block in place where it can.
char* GrowBytes(char* block, std::size_t, std::size_t newCapacity) {
    void* grown = std::realloc(block, newCapacity);
    if (!grown) throw std::bad_alloc();
    return static_cast<char*>(grown);
}

void ReleaseBytes(char* block, std::size_t) { std::free(block); }

// Windows gives large pages only to privileged processes; the hint is skipped.
void AdviseLargePages(char*, std::size_t) {}

}  // namespace tramlix

namespace tramlix {

// Windows has no way to fault pages in without writing them; they fault in
// when first written.
bool PopulatePages(char*, std::size_t) { return false; }

}  // namespace tramlix
