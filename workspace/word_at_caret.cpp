#include "workspace/word_at_caret.h"

#include <array>
#include <cstddef>

namespace tramlix {
namespace {

// By character code: no letter outside a-z and A-Z belongs to a word.
constexpr std::array<bool, 256> kWordChars = [] {
    std::array<bool, 256> word{};
    for (int c = 0; c < 256; ++c)
        word[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return word;
}();

bool IsWordChar(char c) { return kWordChars[static_cast<unsigned char>(c)]; }

}  // namespace

std::string_view WordAtCaret(const DisplayPane& TxtBox) {
    const std::string_view text = TxtBox.text();
    // The character at 0-based index p is the one just left of the caret.
    const std::size_t caret = TxtBox.selStart();
    const std::size_t p = caret > 0 ? caret - 1 : 0;
    if (p >= text.size() || !IsWordChar(text[p])) return {};
    std::size_t start = p;
    while (start > 0 && IsWordChar(text[start - 1])) --start;
    std::size_t end = p + 1;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    return text.substr(start, end - start);
}

}  // namespace tramlix
