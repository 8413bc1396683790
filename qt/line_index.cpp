/*
 * Keeps the starting offsets of a text's display rows, breaking at CR, LF or CR LF and wrapping at
 * a row width. Wrapping counts fixed columns when every byte has the same advance and sums
 * per-byte advances otherwise. rebuild lays out the whole text. replaced re-wraps from the row
 * before an edit until a new row start meets a shifted old one, then splices the new starts in and
 * shifts the rest. rows_ is ascending and begins at 0, and an empty text or one ending in a break
 * gets a final empty row at its size.
 */
#include "qt/line_index.h"

#include <algorithm>

namespace tramlix::qt {
namespace {

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// A trailing break means the caret can sit on an empty row after it.
bool EndsWithBreak(std::string_view text) { return !text.empty() && IsBreak(text.back()); }

// End of the line break that starts at `at`: CR LF is one break.
std::size_t BreakEnd(std::string_view text, std::size_t at) {
    // CR LF is skipped as one break, while a lone CR or LF is one byte.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    return at + 1;
}

}  // namespace

// By default every byte is one unit wide in an 80-unit row, giving 80 fixed columns and the single
// row at 0 that an empty text has.
LineIndex::LineIndex() {
    advances_.fill(1);
    rowWidth_ = 80;
    columns_ = 80;
    rows_.push_back(0);
}

void LineIndex::setGeometry(const Advances& advances, std::uint64_t rowWidth) {
    advances_ = advances;
    rowWidth_ = rowWidth;
    // A nonzero columns_ selects fixed wrapping. Advances of 7 with a width of 560 give 80
    // columns, a width of 5 still gives 1 column so each row holds a byte, and a zero advance
    // gives SIZE_MAX, meaning no wrapping.
    const bool even = std::all_of(advances.begin(), advances.end(),
                                  [&](std::uint32_t a) { return a == advances[0]; });
    columns_ = 0;
    if (even)
        columns_ = advances[0] == 0 ? SIZE_MAX
                                    : std::max<std::size_t>(1, rowWidth / advances[0]);
}

std::size_t LineIndex::fixedRowEnd(std::string_view text, std::size_t start) const {
    const char* p = text.data();
    // room keeps limit from passing the text's end.
    const std::size_t room = std::min(columns_, text.size() - start);
    const std::size_t limit = start + room;
    for (std::size_t i = start; i < limit; ++i)
        if (IsBreak(p[i])) return BreakEnd(text, i);
    // A line break never wraps onto a row of its own.
    if (limit < text.size() && IsBreak(p[limit])) return BreakEnd(text, limit);
    return limit;
}

std::size_t LineIndex::measuredRowEnd(std::string_view text, std::size_t start) const {
    std::uint64_t x = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBreak(c)) return BreakEnd(text, i);
        const std::uint64_t w = advances_[static_cast<unsigned char>(c)];
        // The x > 0 test puts at least one byte on each row, even a byte wider than the row. With
        // a width of 100 and advances of 30, three bytes fit and the fourth (reaching 120) starts
        // the next row.
        if (x > 0 && x + w > rowWidth_) return i;
        x += w;
    }
    return text.size();
}

std::size_t LineIndex::rowEndFrom(std::string_view text, std::size_t start) const {
    return columns_ ? fixedRowEnd(text, start) : measuredRowEnd(text, start);
}

void LineIndex::wrapToEnd(std::string_view text, std::size_t start,
                          std::vector<std::size_t>& out) const {
    // Each row end lies past its start, so the loop always reaches the end of the text.
    for (std::size_t s = start; s < text.size(); s = rowEndFrom(text, s)) out.push_back(s);
    if (text.empty() || EndsWithBreak(text)) out.push_back(text.size());
}

void LineIndex::rebuild(std::string_view text) {
    rows_.clear();
    wrapToEnd(text, 0, rows_);
    // Shrinking releases the capacity a larger earlier text needed.
    rows_.shrink_to_fit();
    textSize_ = text.size();
}

void LineIndex::replaced(std::string_view text, std::size_t pos, std::size_t removed,
                         std::size_t inserted) {
    // Rows that end before pos - 1 keep their extent: the row holding pos - 1
    // may lose or gain a line break (a CR meeting an LF).
    const std::size_t first = rowOf(pos == 0 ? 0 : pos - 1);
    // A row end before the end of the inserted bytes cannot line up with an old row, so matching
    // is tried only from there on.
    const std::size_t editEnd = pos + inserted;
    fresh_.clear();
    std::size_t old = first + 1;  // the next old row that might meet a new one
    std::size_t s = rows_[first];
    while (s < text.size()) {
        fresh_.push_back(s);
        s = rowEndFrom(text, s);
        if (s < editEnd || s >= text.size()) continue;
        // The new offset is mapped back to the old text. With pos 10, removed 2 and inserted 5,
        // new offset 20 was old 17; if an old row started there, wrapping from it would repeat, so
        // re-wrapping stops.
        const std::size_t sOld = s - inserted + removed;
        while (old < rows_.size() && rows_[old] < sOld) ++old;
        if (old < rows_.size() && rows_[old] == sOld) break;
    }
    // Re-wrapping reached the end without meeting an old row, so every old row from first onwards
    // is replaced.
    if (s >= text.size()) {
        old = rows_.size();
        if (text.empty() || EndsWithBreak(text)) fresh_.push_back(text.size());
    }
    // rows_[first, old) give way to fresh_; the rows after move by the change.
    for (std::size_t i = old; i < rows_.size(); ++i) rows_[i] = rows_[i] + inserted - removed;
    const std::size_t replacedCount = old - first;
    // When there are as many new rows or more, the old ones are overwritten and the extra rows
    // inserted; when there are fewer, they are overwritten and the surplus erased.
    if (fresh_.size() >= replacedCount) {
        std::copy_n(fresh_.begin(), replacedCount, rows_.begin() + static_cast<std::ptrdiff_t>(first));
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(old),
                     fresh_.begin() + static_cast<std::ptrdiff_t>(replacedCount), fresh_.end());
    } else {
        std::copy(fresh_.begin(), fresh_.end(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first + fresh_.size()),
                    rows_.begin() + static_cast<std::ptrdiff_t>(old));
    }
    textSize_ = text.size();
}

std::size_t LineIndex::rowLimit(std::size_t row) const {
    // The last row runs to the end of the text.
    return row + 1 < rows_.size() ? rows_[row + 1] : textSize_;
}

std::size_t LineIndex::rowEnd(std::string_view text, std::size_t row) const {
    std::size_t end = rowLimit(row);
    const std::size_t start = rows_[row];
    // Dropping an LF and then a CR leaves out CR LF, LF or CR from the row's visible end.
    if (end > start && text[end - 1] == '\n') --end;
    if (end > start && text[end - 1] == '\r') --end;
    return end;
}

std::size_t LineIndex::rowOf(std::size_t pos) const {
    const auto it = std::upper_bound(rows_.begin(), rows_.end(), pos);
    // upper_bound minus one gives the last row starting at or before pos; since rows_ begins at 0,
    // this never underflows.
    return static_cast<std::size_t>(it - rows_.begin()) - 1;
}

}  // namespace tramlix::qt
