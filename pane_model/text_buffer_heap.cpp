// The text's memory on the heap, grown by realloc: what Windows has, and what
// the memory checks need (TRAMLIX_HEAP_TEXT), since AddressSanitizer does not
// look into mapped memory and valgrind mishandles moving it. The bytes past
// the text's end are marked as not to be touched where a check can see them.
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TRAMLIX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAMLIX_ASAN 1
#endif
#endif
#ifdef TRAMLIX_ASAN
#include <sanitizer/common_interface_defs.h>
#endif
#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define TRAMLIX_VALGRIND 1
#endif

#include "pane_model/text_buffer.h"

namespace tramlix {

// The C runtime's realloc extends a block in place where it can.
char* GrowBytes(char* block, std::size_t, std::size_t newCapacity) {
    void* grown = std::realloc(block, newCapacity);
    if (!grown) throw std::bad_alloc();
    return static_cast<char*>(grown);
}

void ReleaseBytes(char* block, std::size_t) { std::free(block); }

void MarkTextEnd(char* block, std::size_t capacity, std::size_t oldEnd, std::size_t newEnd) {
    if (!block || oldEnd == newEnd) return;
#ifdef TRAMLIX_ASAN
    __sanitizer_annotate_contiguous_container(block, block + capacity, block + oldEnd,
                                              block + newEnd);
#endif
#ifdef TRAMLIX_VALGRIND
    if (newEnd < oldEnd)
        VALGRIND_MAKE_MEM_NOACCESS(block + newEnd, oldEnd - newEnd);
    else
        VALGRIND_MAKE_MEM_UNDEFINED(block + oldEnd, newEnd - oldEnd);
#endif
    (void)capacity;
}

}  // namespace tramlix
