#pragma once

#include <string_view>

#include "platform/display_pane.h"

namespace tramlix {

// The run of word characters (0-9, a-z, A-Z, _) that holds the character just
// left of the caret, or the first character when the caret is at the start;
// empty when that character is no word character. Reads only the word itself,
// however long the text, and copies nothing: the word is a view of the pane's
// text, valid until the text next changes.
std::string_view WordAtCaret(const DisplayPane& TxtBox);

}  // namespace tramlix
