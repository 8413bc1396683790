#include "platform/line_index.h"

#include <algorithm>
#include <cstring>

#include "platform/text_buffer.h"

namespace tramlix {
namespace {

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

bool EndsWithBreak(std::string_view text) { return !text.empty() && IsBreak(text.back()); }

// End of the line break that starts at `at`: CR LF is one break.
std::size_t BreakEnd(std::string_view text, std::size_t at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    return at + 1;
}

}  // namespace

LineIndex::LineIndex() {
    Advances even;
    even.fill(1);
    setGeometry(even, 80);
    rows_.push_back(0);
}

void LineIndex::setGeometry(const Advances& advances, std::uint64_t rowWidth) {
    measure_ = {};
    std::copy(advances.begin(), advances.end(), measure_.begin());
    rowWidth_ = rowWidth;
    measure_['\r'] = measure_['\n'] = rowWidth + 1;
    bool even = true;  // line breaks are never measured
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n' && advances[b] != advances[0]) even = false;
    columns_ = 0;
    if (even)
        columns_ = advances[0] == 0 ? SIZE_MAX
                                    : std::max<std::size_t>(1, rowWidth / advances[0]);
}

// Finds line breaks forward through a text, remembering the next CR and the
// next LF found, so each byte is searched once however the rows fall.
class BreakFinder {
public:
    explicit BreakFinder(std::string_view text) : text_(text) {}

    // The first CR or LF at or after `from` (the text's size when none);
    // `from` never goes back.
    std::size_t next(std::size_t from) {
        if (!searched_ || cr_ < from) cr_ = find('\r', from);
        if (!searched_ || lf_ < from) lf_ = find('\n', from);
        searched_ = true;
        return std::min(cr_, lf_);
    }

private:
    std::size_t find(char c, std::size_t from) const {
        if (from >= text_.size()) return text_.size();
        const void* hit = std::memchr(text_.data() + from, c, text_.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data())
                   : text_.size();
    }

    std::string_view text_;
    std::size_t cr_ = 0;
    std::size_t lf_ = 0;
    bool searched_ = false;
};

std::size_t LineIndex::fixedRowEnd(std::string_view text, std::size_t start,
                                   BreakFinder& breaks) const {
    const std::size_t at = breaks.next(start);
    // A line break never wraps onto a row of its own.
    if (at - start <= columns_) return at < text.size() ? BreakEnd(text, at) : at;
    return start + columns_;
}

std::size_t LineIndex::measuredRowEnd(std::string_view text, std::size_t start) const {
    // Line breaks are wider than any row in measure_, so one test per byte
    // finds both the wrap and the break.
    std::uint64_t x = 0;
    std::size_t i = start;
    for (; i < text.size(); ++i) {
        const std::uint64_t w = measure_[static_cast<unsigned char>(text[i])];
        if (x + w > rowWidth_) break;
        x += w;
    }
    if (i == text.size()) return i;
    if (IsBreak(text[i])) return BreakEnd(text, i);
    return i == start ? i + 1 : i;  // a character wider than the row takes it alone
}

std::size_t LineIndex::rowEndFrom(std::string_view text, std::size_t start,
                                  BreakFinder& breaks) const {
    return columns_ ? fixedRowEnd(text, start, breaks) : measuredRowEnd(text, start);
}

template <typename Emit>
void LineIndex::wrapToEnd(std::string_view text, std::size_t start, Emit emit) const {
    BreakFinder breaks(text);
    for (std::size_t s = start; s < text.size(); s = rowEndFrom(text, s, breaks)) emit(s);
    if (text.empty() || EndsWithBreak(text)) emit(text.size());
}

void LineIndex::rebuild(std::string_view text) {
    rows_.clear();
    if (columns_) {
        // Counting first is cheap here and spares the copies of a growing index.
        std::size_t count = 0;
        wrapToEnd(text, 0, [&](std::size_t) { ++count; });
        rows_.reserve(count);
        AdviseLargePages(reinterpret_cast<char*>(rows_.data()), count * sizeof(std::size_t));
    }
    wrapToEnd(text, 0, [&](std::size_t s) { rows_.push_back(s); });
    if (rows_.capacity() > rows_.size() + rows_.size() / 4) rows_.shrink_to_fit();
    textSize_ = text.size();
}

void LineIndex::replaced(std::string_view text, std::size_t pos, std::size_t removed,
                         std::size_t inserted) {
    // Rows that end before pos - 1 keep their extent: the row holding pos - 1
    // may lose or gain a line break (a CR meeting an LF).
    const std::size_t first = rowOf(pos == 0 ? 0 : pos - 1);
    const std::size_t editEnd = pos + inserted;
    fresh_.clear();
    std::size_t old = first + 1;  // the next old row that might meet a new one
    std::size_t s = rows_[first];
    BreakFinder breaks(text);
    while (s < text.size()) {
        fresh_.push_back(s);
        s = rowEndFrom(text, s, breaks);
        if (s < editEnd || s >= text.size()) continue;
        const std::size_t sOld = s - inserted + removed;
        while (old < rows_.size() && rows_[old] < sOld) ++old;
        if (old < rows_.size() && rows_[old] == sOld) break;
    }
    if (s >= text.size()) {
        old = rows_.size();
        if (text.empty() || EndsWithBreak(text)) fresh_.push_back(text.size());
    }
    // rows_[first, old) give way to fresh_; the rows after move by the change.
    for (std::size_t i = old; i < rows_.size(); ++i) rows_[i] = rows_[i] + inserted - removed;
    const std::size_t replacedCount = old - first;
    const auto firstAt = static_cast<std::ptrdiff_t>(first);
    const auto oldAt = static_cast<std::ptrdiff_t>(old);
    const auto kept = static_cast<std::ptrdiff_t>(std::min(replacedCount, fresh_.size()));
    std::copy_n(fresh_.begin(), kept, rows_.begin() + firstAt);
    if (fresh_.size() > replacedCount) {
        growRows(fresh_.size() - replacedCount);
        rows_.insert(rows_.begin() + oldAt, fresh_.begin() + kept, fresh_.end());
    } else {
        rows_.erase(rows_.begin() + firstAt + kept, rows_.begin() + oldAt);
    }
    textSize_ = text.size();
}

void LineIndex::growRows(std::size_t extra) {
    if (rows_.size() + extra <= rows_.capacity()) return;
    rows_.reserve(std::max(rows_.size() + extra, 2 * rows_.capacity()));
    AdviseLargePages(reinterpret_cast<char*>(rows_.data()), rows_.capacity() * sizeof(std::size_t));
}

std::size_t LineIndex::rowLimit(std::size_t row) const {
    return row + 1 < rows_.size() ? rows_[row + 1] : textSize_;
}

std::size_t LineIndex::rowEnd(std::string_view text, std::size_t row) const {
    std::size_t end = rowLimit(row);
    const std::size_t start = rows_[row];
    if (end > start && text[end - 1] == '\n') --end;
    if (end > start && text[end - 1] == '\r') --end;
    return end;
}

std::size_t LineIndex::rowOf(std::size_t pos) const {
    const auto it = std::upper_bound(rows_.begin(), rows_.end(), pos);
    return static_cast<std::size_t>(it - rows_.begin()) - 1;
}

}  // namespace tramlix
