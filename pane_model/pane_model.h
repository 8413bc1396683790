#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pane_model/line_index.h"
#include "pane_model/text_buffer.h"

namespace tramlix {

// Where the pane's caret keys take it.
enum class PaneMotion { PrevChar, NextChar, PrevWord, NextWord, PrevRow, NextRow, PrevPage,
                        NextPage, RowStart, RowEnd, TextStart, TextEnd };

// The display pane without its drawing: the text (Windows-1252 bytes), its
// rows, the caret and the selection, and every move and edit the pane offers.
// Positions are byte offsets into the text; a CR LF counts as two, though the
// caret steps over it at once. An x counts in the units of the advances the
// rows were laid out with, from the row's start.
//
// The rows wait ("stale") until a geometry comes with restartLayout; a new
// text, or memory too short to follow an edit, makes them wait again. They are
// then laid out from the top, a part at a time, by whoever drives the pane.
class PaneModel {
public:
    // ---- the text
    std::string_view text() const { return text_.view(); }
    // Replace all of it, also while locked: the caret to 0, nothing selected.
    void setText(std::string text);
    void setText(TextBuffer text);
    // Adds at the end; caret and selection stay.
    void append(std::string_view bytes);

    // ---- caret and selection: the anchor is the fixed end, the caret the moving one
    std::size_t caret() const { return caret_; }
    std::size_t selStart() const;
    std::size_t selLength() const;
    std::string selText() const;
    // Caret there (clamped to the text), nothing selected.
    void setSelStart(std::size_t position);
    // That many bytes from selStart() selected (clamped to the text).
    void setSelLength(std::size_t length);
    void selectAll();
    // The word at `position` (a double-click): a run of word bytes, or the one
    // byte there when it is none; at the end, the caret goes there.
    void selectWordAt(std::size_t position);
    // The caret goes to `position`; extend: the anchor stays, for a selection.
    // A row move after it aims at its x.
    void moveCaret(std::size_t position, bool extend);
    // A caret key: moves from the caret, extending the selection or not. Row
    // and page moves keep aiming at the x they started from; `pageRows` rows
    // make a page. The rows down to the caret and a page past it must be laid out.
    void move(PaneMotion motion, bool extend, std::size_t pageRows);

    // ---- where moves go, from `position`
    std::size_t previousChar(std::size_t position) const;
    std::size_t nextChar(std::size_t position) const;
    std::size_t previousWord(std::size_t position) const;
    std::size_t nextWord(std::size_t position) const;
    // The x of `position` in its row (laid out).
    std::uint64_t xOf(std::size_t position) const;
    // The position at `x` in `row`: before the byte under x, or before the
    // nearer side of it; past the row's end, before its line break or before
    // the blank it hangs past the edge, so that the caret stays in the row.
    std::size_t positionAtX(std::size_t row, std::uint64_t x, bool nearest) const;

    // ---- edits: locked, the user's do nothing (and say so: false)
    bool locked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    // The selection gives way to `bytes`, the caret after them; also while locked.
    void replaceSelection(std::string_view bytes);
    bool type(std::string_view bytes);
    bool enter();  // CR LF
    bool backspace();  // the selection, else the character before the caret
    bool deleteForward();  // the selection, else the character after it
    void paste(std::string_view bytes);

    // ---- rows
    const LineIndex& rows() const { return index_; }
    std::size_t rowEnd(std::size_t row) const { return index_.rowEnd(text_, row); }
    std::size_t rowCaretEnd(std::size_t row) const { return index_.rowCaretEnd(text_, row); }
    bool rowsStale() const { return rowsStale_; }
    // What to show at the top once the rows are laid out anew.
    std::size_t staleTop() const { return staleTop_; }
    void markRowsStale(std::size_t keepAtTop);
    // Lays the rows out anew from the top, for this geometry; none laid out yet.
    void restartLayout(const LineIndex::Advances& advances, std::uint64_t rowWidth);
    // The row width of the last layout, as given.
    std::uint64_t rowWidth() const { return rowWidth_; }
    // Layout goes in steps of this many bytes, about a millisecond each.
    static constexpr std::size_t kLayoutStep = std::size_t{1} << 20;
    // The rows of the next `bytes` bytes at least; true once all are laid out.
    bool layOutMore(std::size_t bytes = kLayoutStep);
    // Lays out until `position`'s row is known and there are more than `rows` rows.
    void layOutTo(std::size_t position, std::size_t rows);
    void finishLayout();

private:
    void textReplaced();
    void rowsChanged(std::size_t at, std::size_t removed, std::size_t added);
    std::size_t rowMotion(std::ptrdiff_t rows) const;
    std::size_t target(PaneMotion motion, std::size_t pageRows) const;
    bool isWordByte(std::size_t position) const;

    TextBuffer text_;
    LineIndex index_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    bool locked_ = true;
    std::uint64_t goalX_ = 0;  // where row moves aim
    bool goalValid_ = false;
    bool rowsStale_ = true;
    std::size_t staleTop_ = 0;
    std::uint64_t rowWidth_ = 0;
};

}  // namespace tramlix
