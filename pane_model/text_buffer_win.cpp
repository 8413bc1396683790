#include "pane_model/text_buffer.h"
#include "pane_model/text_buffer_warmer.h"

namespace tramlix {

// Windows gives large pages only to privileged processes; the hint is skipped.
void AdviseLargePages(char*, std::size_t) {}

// Windows has no way to fault pages in without writing them; they fault in
// when first written.
bool PopulatePages(char*, std::size_t) { return false; }

}  // namespace tramlix
