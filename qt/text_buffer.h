#pragma once

#include <cstddef>
#include <string>

namespace tramlix::qt {

// Makes room for `extra` more bytes in a text that can grow to hundreds of
// megabytes by small appends. Fresh memory is the dear part of a flood, so the
// text grows by a larger step once it is big (each step copies it), and the
// system is asked to back it with large pages where it can.
void ReserveToGrow(std::string& text, std::size_t extra);

// Asks for large pages for [data, data + size); a hint, nothing more.
void AdviseLargePages(char* data, std::size_t size);

}  // namespace tramlix::qt
