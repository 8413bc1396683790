#include "qt/text_buffer.h"

namespace tramlix::qt {

// Windows gives large pages only to privileged processes; the hint is skipped.
void AdviseLargePages(char*, std::size_t) {}

}  // namespace tramlix::qt
