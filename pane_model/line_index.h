#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "pane_model/row_starts.h"

namespace tramlix {

class BreakFinder;

// Where each row of a text pane starts. CR LF, a lone CR and a lone LF end a
// line; a line wider than the pane wraps as in a text box: a row ends after
// the last blank that fits, blanks at its end hang past the edge, and only a
// run without blanks longer than a row breaks inside it, after as many
// characters as fit (one at least). After a line break at the end of the text
// stands one more, empty row, where the caret can stand. Positions are byte
// offsets.
//
// Greedy wrapping depends only on the bytes from a row's start onwards, so a
// change rewraps from the rows that can see it until a row start meets an old
// one, and a text can be laid out a part at a time from the top: the rows
// known so far stay right while the text changes, and the rest follow. A row
// looks past its end to the first character that does not fit, which lies at
// most in the row after it: an edit can change the row before its own.
class LineIndex {
public:
    // Width of each byte value as drawn, in any unit the row width also uses.
    using Advances = std::array<std::uint32_t, 256>;

    LineIndex();

    // Takes effect at the next rebuild or layout. Rows are at most 2^32 - 2 wide.
    void setGeometry(const Advances& advances, std::uint64_t rowWidth);
    // As given: a line break's own width included.
    const Advances& advances() const { return advances_; }
    void rebuild(std::string_view text);
    // Forgets every row; layOutMore then lays the text out from the top.
    void startLayout();
    // Lays out the rows that start in the next `bytes` bytes (one row at least),
    // or all that are left; true once the whole text is laid out.
    bool layOutMore(std::string_view text, std::size_t bytes);
    bool complete() const { return complete_; }
    // Whether the row of a caret at `pos` is known (rowOf is right for it).
    bool laidOut(std::size_t pos) const { return complete_ || pos < laidTo_; }
    // `text` already holds the change: at `pos`, `removed` bytes were replaced
    // by `inserted` bytes. Costs the rows it touches and a shift of the rows after.
    void replaced(std::string_view text, std::size_t pos, std::size_t removed,
                  std::size_t inserted);

    // The rows laid out so far (all of them once complete).
    std::size_t rowCount() const { return rows_.size(); }
    std::size_t rowStart(std::size_t row) const { return rows_[row]; }
    // Start of the next row, or the text's end for the last row (where the
    // layout stopped, for the last row laid out so far).
    std::size_t rowLimit(std::size_t row) const;
    // End of the row's characters: its line break, if any, left out; blanks
    // hanging past the edge kept.
    std::size_t rowEnd(std::string_view text, std::size_t row) const;
    // The last caret position that shows in the row: before its line break;
    // on a wrapped row, before its last byte (after it, the caret would show at
    // the start of the next row).
    std::size_t rowCaretEnd(std::string_view text, std::size_t row) const;
    // The row a caret at `pos` stands in (at a wrap, the later row).
    std::size_t rowOf(std::size_t pos) const { return rows_.RowOf(pos); }

private:
    // Row ends.
    std::size_t rowEndFrom(std::string_view text, std::size_t start, BreakFinder& breaks) const;
    std::size_t fixedRowEnd(std::string_view text, std::size_t start, BreakFinder& breaks) const;
    std::size_t measuredRowEnd(std::string_view text, std::size_t start) const;
    std::size_t firstRowToRewrap(std::size_t pos, bool append) const;
    void push(std::size_t start, std::size_t textSize);
    void finish(std::string_view text);

    Advances advances_{};
    std::array<std::uint32_t, 256> measure_{};  // the advances; line breaks wider than a row
    // Widths of byte pairs for proportional advances, indexed by the two bytes
    // either way round; any pair wider than a row as wide as a line break.
    std::vector<std::uint32_t> pairs_;
    std::uint64_t rowWidth_ = 0;
    std::size_t columns_ = 0;  // > 0 when every byte is equally wide
    std::size_t textSize_ = 0;
    std::size_t laidTo_ = 0;  // start of the next row to lay out, while not complete
    bool complete_ = true;
    RowStarts rows_;
    std::vector<std::size_t> fresh_;  // kept to spare an allocation per append
};

}  // namespace tramlix
