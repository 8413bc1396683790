// Where the caret goes: by character, word, row and page, and to an x in a row.
#include <algorithm>

#include "pane_model/pane_model.h"
#include "pane_model/word_bytes.h"

namespace tramlix {

// Row and page moves aim at a remembered x rather than the caret's current one, so a run of them
// survives passing through short rows.
void PaneModel::move(PaneMotion motion, bool extend, std::size_t pageRows) {
    const bool vertical = motion == PaneMotion::PrevRow || motion == PaneMotion::NextRow ||
                          motion == PaneMotion::PrevPage || motion == PaneMotion::NextPage;
    // The goal is taken only on the first vertical move of a run: from x 40 down into a row 20
    // wide, the caret stops at that row's end, and the next down aims at 40 again.
    if (vertical && !goalValid_) goalX_ = xOf(caret_);
    moveCaret(target(motion, pageRows), extend);
    // Set after moveCaret, so this is what holds on return; any other motion ends the run.
    goalValid_ = vertical;
}

// Computes the destination from caret_ only; nothing moves here.
std::size_t PaneModel::target(PaneMotion motion, std::size_t pageRows) const {
    const auto page = static_cast<std::ptrdiff_t>(pageRows);
    switch (motion) {
        case PaneMotion::PrevChar: return previousChar(caret_);
        case PaneMotion::NextChar: return nextChar(caret_);
        case PaneMotion::PrevWord: return previousWord(caret_);
        case PaneMotion::NextWord: return nextWord(caret_);
        case PaneMotion::PrevRow: return rowMotion(-1);
        case PaneMotion::NextRow: return rowMotion(1);
        case PaneMotion::PrevPage: return rowMotion(-page);
        case PaneMotion::NextPage: return rowMotion(page);
        case PaneMotion::RowStart: return index_.rowStart(index_.rowOf(caret_));
        case PaneMotion::RowEnd: return rowCaretEnd(index_.rowOf(caret_));
        case PaneMotion::TextStart: return 0;
        case PaneMotion::TextEnd: return text_.size();
    }
    // Reached only for a value outside the enumerators: the caret stays.
    return caret_;
}

std::size_t PaneModel::rowMotion(std::ptrdiff_t rows) const {
    const auto row = static_cast<std::ptrdiff_t>(index_.rowOf(caret_));
    const auto last = static_cast<std::ptrdiff_t>(index_.rowCount()) - 1;
    // Clamped to the first and last rows: from row 3, a PrevPage of 10 rows gives -7 and lands on
    // row 0.
    const auto target = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(row + rows, 0, last));
    return positionAtX(target, goalX_, true);
}

std::size_t PaneModel::previousChar(std::size_t position) const {
    // A CR LF before the position is stepped over as one; at 0 the caret stays at 0.
    if (position >= 2 && text_.startsWithAt(position - 2, "\r\n")) return position - 2;
    return position > 0 ? position - 1 : 0;
}

std::size_t PaneModel::nextChar(std::size_t position) const {
    // startsWithAt is false past the end, and min keeps the result within the text.
    if (text_.startsWithAt(position, "\r\n")) return position + 2;
    return std::min(position + 1, text_.size());
}

bool PaneModel::isWordByte(std::size_t position) const { return IsPaneWordByte(text_[position]); }

// Skips the non-word bytes before the position, then the word before them: in "ab  cd" from 6 it
// stops at 4.
std::size_t PaneModel::previousWord(std::size_t position) const {
    while (position > 0 && !isWordByte(position - 1)) --position;
    while (position > 0 && isWordByte(position - 1)) --position;
    return position;
}

// Finishes the current word, then skips the gap: in "ab  cd" from 0 it stops at 4, or at the
// text's end.
std::size_t PaneModel::nextWord(std::size_t position) const {
    while (position < text_.size() && isWordByte(position)) ++position;
    while (position < text_.size() && !isWordByte(position)) ++position;
    return position;
}

std::uint64_t PaneModel::xOf(std::size_t position) const {
    const LineIndex::Advances& advance = index_.advances();
    const std::size_t row = index_.rowOf(position);
    std::uint64_t x = 0;
    // Sums the advances of the row's bytes before the position, indexed by byte value.
    for (std::size_t i = index_.rowStart(row); i < position; ++i)
        x += advance[static_cast<unsigned char>(text_[i])];
    return x;
}

std::size_t PaneModel::positionAtX(std::size_t row, std::uint64_t x, bool nearest) const {
    const LineIndex::Advances& advance = index_.advances();
    const std::size_t end = rowCaretEnd(row);
    std::uint64_t left = 0;
    for (std::size_t i = index_.rowStart(row); i < end; ++i) {
        const std::uint64_t w = advance[static_cast<unsigned char>(text_[i])];
        // With nearest, a byte is passed only beyond its middle: for advances of 8 and x 13,
        // nearest gives 2, otherwise 1.
        if (x < left + (nearest ? w / 2 : w)) return i;
        left += w;
    }
    // Past the row the caret end is returned, keeping the caret in this row.
    return end;
}

}  // namespace tramlix
