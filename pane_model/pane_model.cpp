/*
 * Keeps a pane's text, its selection as an anchor and a caret, and the text's row layout in step.
 * Each edit replaces the selection, hands the change to the LineIndex through rowsChanged and then
 * collapses the caret after the new bytes; append grows the text the same way but leaves the
 * selection alone. If a rewrap throws bad_alloc, the rows are marked stale and stay untouched by
 * edits until restartLayout sets the geometry and restarts the layout, which layOutMore, layOutTo
 * and finishLayout then extend. A locked pane refuses typing, deletion and paste.
 */
#include "pane_model/pane_model.h"

#include <algorithm>
#include <new>
#include <utility>

namespace tramlix {

void PaneModel::setText(std::string text) {
    text_.assign(std::move(text));
    textReplaced();
}

void PaneModel::setText(TextBuffer text) {
    text_ = std::move(text);
    textReplaced();
}

// The whole text is new, so no rows are kept (stale from 0) and the caret and anchor go back to
// the start.
void PaneModel::textReplaced() {
    markRowsStale(0);
    anchor_ = caret_ = 0;
    goalValid_ = false;
}

void PaneModel::append(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::size_t at = text_.size();
    text_.append(bytes);
    rowsChanged(at, 0, bytes.size());
}

std::size_t PaneModel::selStart() const { return std::min(anchor_, caret_); }

std::size_t PaneModel::selLength() const { return std::max(anchor_, caret_) - selStart(); }

std::string PaneModel::selText() const { return text_.substr(selStart(), selLength()); }

void PaneModel::setSelStart(std::size_t position) { moveCaret(position, false); }

void PaneModel::setSelLength(std::size_t length) {
    // The anchor moves to the selection's start, so the selection always runs forward; the length
    // is clamped at the text's end: size 10, start 7, length 5 gives caret 10.
    anchor_ = selStart();
    moveCaret(anchor_ + std::min(length, text_.size() - anchor_), true);
}

void PaneModel::selectAll() {
    anchor_ = 0;
    moveCaret(text_.size(), true);
}

void PaneModel::selectWordAt(std::size_t position) {
    if (position >= text_.size()) return moveCaret(text_.size(), false);
    std::size_t start = position;
    std::size_t end = position + 1;
    // On a word byte the selection spreads both ways over neighbouring word bytes; on any other
    // byte it holds that one byte.
    if (isWordByte(position)) {
        while (start > 0 && isWordByte(start - 1)) --start;
        while (end < text_.size() && isWordByte(end)) ++end;
    }
    anchor_ = start;
    moveCaret(end, true);
}

// A row move after it aims at the caret's x (a row move sets its own aim again).
void PaneModel::moveCaret(std::size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
    goalValid_ = false;
}

// ---- edits

void PaneModel::replaceSelection(std::string_view bytes) {
    const std::size_t at = selStart();
    const std::size_t removed = selLength();
    text_.replace(at, removed, bytes);
    rowsChanged(at, removed, bytes.size());
    moveCaret(at + bytes.size(), false);
}

bool PaneModel::type(std::string_view bytes) {
    if (locked_) return false;
    replaceSelection(bytes);
    return true;
}

bool PaneModel::enter() { return type("\r\n"); }

bool PaneModel::backspace() {
    if (locked_) return false;
    // With nothing selected, the anchor moves one character back, so the empty replacement deletes
    // that character.
    if (selLength() == 0) anchor_ = previousChar(caret_);
    return type({});
}

bool PaneModel::deleteForward() {
    if (locked_) return false;
    if (selLength() == 0) anchor_ = nextChar(caret_);
    return type({});
}

void PaneModel::paste(std::string_view bytes) {
    if (!locked_) replaceSelection(bytes);
}

// ---- rows

// The text has changed; the rows follow. Should memory run short for them, they
// are laid out anew when next needed rather than left wrong.
void PaneModel::rowsChanged(std::size_t at, std::size_t removed, std::size_t added) {
    if (rowsStale_) return;
    try {
        index_.replaced(text_, at, removed, added);
    } catch (const std::bad_alloc&) {
        // The rows before `at` are recorded as kept; `at` is clamped so it never passes the text's
        // end.
        markRowsStale(std::min(at, text_.size()));
    }
}

void PaneModel::markRowsStale(std::size_t keepAtTop) {
    rowsStale_ = true;
    staleTop_ = keepAtTop;
}

void PaneModel::restartLayout(const LineIndex::Advances& advances, std::uint64_t rowWidth) {
    rowsStale_ = false;
    rowWidth_ = rowWidth;
    index_.setGeometry(advances, rowWidth);
    index_.startLayout();
}

bool PaneModel::layOutMore(std::size_t bytes) { return index_.layOutMore(text_, bytes); }

void PaneModel::layOutTo(std::size_t position, std::size_t rows) {
    // Lays out kLayoutStep bytes at a time until the row of `position` is known and more than
    // `rows` rows exist, or the text is fully laid out.
    while (!index_.complete() && (!index_.laidOut(position) || index_.rowCount() <= rows))
        index_.layOutMore(text_, kLayoutStep);
}

// Asking for the whole text's size lays out everything that is left in one call.
void PaneModel::finishLayout() { index_.layOutMore(text_, text_.size()); }

}  // namespace tramlix
