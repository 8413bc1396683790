#include "qt/text_buffer.h"

#include <algorithm>
#include <new>

namespace tramlix::qt {

void ReserveToGrow(std::string& text, std::size_t extra) {
    const std::size_t needed = text.size() + extra;
    if (needed <= text.capacity()) return;
    constexpr std::size_t kBig = std::size_t{16} << 20;
    const std::size_t step = text.capacity() >= kBig ? 4 : 2;
    try {
        text.reserve(std::max(needed, text.capacity() * step));
    } catch (const std::bad_alloc&) {
        text.reserve(needed);  // where address space or commit is short, the step is a luxury
    }
    AdviseLargePages(text.data(), text.capacity());
}

}  // namespace tramlix::qt
