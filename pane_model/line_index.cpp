#include "pane_model/line_index.h"

#include <algorithm>
#include <bit>
#include <cstring>


namespace tramlix {
namespace {

// A break search looks this far ahead at least, so that a text with few
// breaks of one kind is searched in few calls, never all at once.
constexpr std::size_t kSearchBlock = std::size_t{64} << 10;
// Past this much text laid out, its rows tell how many the rest will need.
constexpr std::size_t kEstimateFrom = std::size_t{1} << 20;

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

bool EndsWithBreak(std::string_view text) { return !text.empty() && IsBreak(text.back()); }

// End of the line break that starts at `at`: CR LF is one break.
std::size_t BreakEnd(std::string_view text, std::size_t at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    return at + 1;
}

std::size_t SaturatedAdd(std::size_t a, std::size_t b) { return a > SIZE_MAX - b ? SIZE_MAX : a + b; }

// The position after the last blank in [start, at), or start when there is
// none; a run without blanks is searched eight bytes to a step.
std::size_t AfterLastBlank(const char* text, std::size_t start, std::size_t at) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    for (; at - start >= 8; at -= 8) {
        std::uint64_t v;
        std::memcpy(&v, text + at - 8, sizeof v);
        const std::uint64_t x = v ^ kBlanks;
        // The top bit of each byte that was a blank, exactly (no carry between bytes).
        const std::uint64_t blanks = ~(((x & kLow7) + kLow7) | x | kLow7);
        if (blanks == 0) continue;
        const int last = std::endian::native == std::endian::little ? 7 - std::countl_zero(blanks) / 8
                                                                     : 7 - std::countr_zero(blanks) / 8;
        return at - 8 + static_cast<std::size_t>(last) + 1;
    }
    for (; at > start; --at)
        if (text[at - 1] == ' ') return at;
    return start;
}

// Where a row from `start` ends when the character at `at` (before the text's
// end) is the first that does not fit: after a line break; after blanks,
// which hang past the edge; else after the last blank before it, or, in a run
// without blanks, before it.
std::size_t WrapAt(std::string_view text, std::size_t start, std::size_t at) {
    if (IsBreak(text[at])) return BreakEnd(text, at);
    if (text[at] == ' ') {
        while (at < text.size() && text[at] == ' ') ++at;
        return at < text.size() && IsBreak(text[at]) ? BreakEnd(text, at) : at;
    }
    const std::size_t afterBlank = AfterLastBlank(text.data(), start, at);
    if (afterBlank > start) return afterBlank;
    return at == start ? at + 1 : at;
}

}  // namespace

LineIndex::LineIndex() {
    Advances even;
    even.fill(1);
    setGeometry(even, 80);
    rows_.push_back(0);
}

void LineIndex::setGeometry(const Advances& advances, std::uint64_t rowWidth) {
    // A line break is wider than a row and still fits the tables.
    rowWidth_ = std::min<std::uint64_t>(rowWidth, UINT32_MAX - 1);
    const auto breakWidth = static_cast<std::uint32_t>(rowWidth_ + 1);
    advances_ = advances;
    std::copy(advances.begin(), advances.end(), measure_.begin());
    measure_['\r'] = measure_['\n'] = breakWidth;
    bool even = true;  // line breaks are never measured
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n' && advances[b] != advances[0]) even = false;
    columns_ = 0;
    pairs_.clear();
    if (even) {
        columns_ = advances[0] == 0 ? SIZE_MAX
                                    : std::max<std::size_t>(1, rowWidth_ / advances[0]);
        return;
    }
    pairs_.resize(std::size_t{1} << 16);
    for (std::size_t a = 0; a < 256; ++a)
        for (std::size_t b = 0; b < 256; ++b)
            pairs_[a | b << 8] = static_cast<std::uint32_t>(
                std::min<std::uint64_t>(std::uint64_t{measure_[a]} + measure_[b], breakWidth));
}

// Finds line breaks forward through a text, remembering how far it searched
// for CR and for LF, so each byte is searched once however the rows fall, and
// no further ahead than the rows need.
class BreakFinder {
public:
    explicit BreakFinder(std::string_view text) : text_(text) {}

    // The first CR or LF at or after `from` when one comes before `horizon`
    // (the text's size counts as one); otherwise a position at or past
    // `horizon`. `from` never goes back.
    std::size_t next(std::size_t from, std::size_t horizon) {
        return std::min(cr_.next(text_, '\r', from, horizon), lf_.next(text_, '\n', from, horizon));
    }

private:
    struct Search {
        std::size_t at = 0;  // the next hit, or where the search stopped
        bool hit = false;    // at is a hit (or the text's end)
        bool started = false;

        std::size_t next(std::string_view text, char c, std::size_t from, std::size_t horizon) {
            if (started && at >= from && (hit || at >= horizon)) return at;
            const std::size_t begin = started && !hit && at > from ? at : from;
            started = true;
            if (begin >= text.size()) {
                hit = true;
                return at = text.size();
            }
            const std::size_t end = std::min(text.size(), std::max(horizon, SaturatedAdd(begin, kSearchBlock)));
            const void* found = std::memchr(text.data() + begin, c, end - begin);
            at = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : end;
            hit = found || end == text.size();
            return at;
        }
    };

    std::string_view text_;
    Search cr_;
    Search lf_;
};

std::size_t LineIndex::fixedRowEnd(std::string_view text, std::size_t start,
                                   BreakFinder& breaks) const {
    const std::size_t limit = SaturatedAdd(start, columns_);  // the first column that does not fit
    const std::size_t at = breaks.next(start, SaturatedAdd(limit, 1));
    // A line break never wraps onto a row of its own.
    if (at <= limit) return at < text.size() ? BreakEnd(text, at) : at;
    return limit < text.size() ? WrapAt(text, start, limit) : text.size();
}

std::size_t LineIndex::measuredRowEnd(std::string_view text, std::size_t start) const {
    // Line breaks are wider than any row in the tables, so one test finds both
    // the wrap and the break. Eight bytes that fit together are taken at once,
    // read in one load and measured two at a time.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::uint32_t* pairs = pairs_.data();
    const std::size_t size = text.size();
    std::uint64_t x = 0;
    std::size_t i = start;
    // A character wider than the row takes a row alone (blanks after it hang).
    if (i < size && measure_[bytes[i]] > rowWidth_ && bytes[i] != ' ' && !IsBreak(text[i]))
        x = measure_[bytes[i++]];
    while (i + 8 <= size) {
        std::uint64_t v;
        std::memcpy(&v, bytes + i, sizeof v);
        const std::uint64_t w = (std::uint64_t{pairs[v & 0xFFFF]} + pairs[v >> 16 & 0xFFFF]) +
                                (std::uint64_t{pairs[v >> 32 & 0xFFFF]} + pairs[v >> 48]);
        if (x + w > rowWidth_) break;
        x += w;
        i += 8;
    }
    for (; i < size; ++i) {
        const std::uint64_t w = measure_[bytes[i]];
        if (x + w > rowWidth_) return WrapAt(text, start, i);
        x += w;
    }
    return size;
}

std::size_t LineIndex::rowEndFrom(std::string_view text, std::size_t start,
                                  BreakFinder& breaks) const {
    return columns_ ? fixedRowEnd(text, start, breaks) : measuredRowEnd(text, start);
}

void LineIndex::rebuild(std::string_view text) {
    startLayout();
    layOutMore(text, text.size());
}

void LineIndex::startLayout() {
    rows_.clear();
    laidTo_ = 0;
    textSize_ = 0;
    complete_ = false;
}

bool LineIndex::layOutMore(std::string_view text, std::size_t bytes) {
    if (complete_) return true;
    textSize_ = text.size();
    const std::size_t end = laidTo_ + std::min(std::max<std::size_t>(bytes, 1), text.size() - laidTo_);
    BreakFinder breaks(text);
    std::size_t s = laidTo_;
    while (s < end) {
        push(s, text.size());
        s = rowEndFrom(text, s, breaks);
    }
    laidTo_ = s;
    if (s >= text.size()) finish(text);
    return complete_;
}

// A big text takes its store about once, sized by the rows of the first
// megabytes laid out, rather than doubling through it.
void LineIndex::push(std::size_t start, std::size_t textSize) {
    if (rows_.size() == rows_.capacity() && start >= kEstimateFrom) {
        const double perByte = static_cast<double>(rows_.size()) / static_cast<double>(start);
        const auto expected = static_cast<std::size_t>(perByte * static_cast<double>(textSize - start) * 1.05);
        rows_.reserve(rows_.size() + std::max({expected, rows_.size() / 8, std::size_t{64}}));
    }
    rows_.push_back(start);
}

void LineIndex::finish(std::string_view text) {
    complete_ = true;
    laidTo_ = text.size();
    if (text.empty() || EndsWithBreak(text)) push(text.size(), text.size());
    if (rows_.capacity() > rows_.size() + rows_.size() / 4) rows_.shrink_to_fit();
}

// The row holding pos - 1 may gain or lose characters or a line break (a CR
// meeting an LF); the row before it looks up to the first character that did
// not fit, which may be at pos. An append is seen by the rows that reached the
// end of the text only: the last one, or the one ending in a line break there.
std::size_t LineIndex::firstRowToRewrap(std::size_t pos, bool append) const {
    const std::size_t row = rowOf(pos == 0 ? 0 : pos - 1);
    return append || row == 0 ? row : row - 1;
}

void LineIndex::replaced(std::string_view text, std::size_t pos, std::size_t removed,
                         std::size_t inserted) {
    textSize_ = text.size();
    const bool append = removed == 0 && pos + inserted == text.size();
    // With no rows yet, or an append past the rows laid out so far (none of
    // which reached the end), the layout takes the change as it comes to it.
    if (!complete_ && (rows_.size() == 0 || (append && pos > laidTo_))) return;
    const std::size_t first = firstRowToRewrap(pos, append);
    const std::size_t editEnd = pos + inserted;
    const auto delta = static_cast<std::ptrdiff_t>(inserted) - static_cast<std::ptrdiff_t>(removed);
    fresh_.clear();
    std::size_t old = first + 1;  // the next old row that might meet a new one
    std::size_t s = rows_[first];
    BreakFinder breaks(text);
    while (s < text.size()) {
        fresh_.push_back(s);
        s = rowEndFrom(text, s, breaks);
        // Where the layout had stopped, or past it before the change: it goes on from here.
        const bool reachedLayout = s < editEnd ? s >= laidTo_ && s <= pos
                                               : s - inserted + removed >= laidTo_;
        if (!complete_ && reachedLayout && s < text.size()) {
            rows_.Splice(first, rows_.size(), fresh_, 0);
            laidTo_ = s;
            return;
        }
        if (s < editEnd || s >= text.size()) continue;
        const std::size_t sOld = s - inserted + removed;
        while (old < rows_.size() && rows_[old] < sOld) ++old;
        if (old < rows_.size() && rows_[old] == sOld) break;
    }
    if (s >= text.size()) {
        old = rows_.size();
        if (text.empty() || EndsWithBreak(text)) fresh_.push_back(text.size());
        complete_ = true;
    }
    // rows_[first, old) give way to fresh_; the rows after move by the change.
    rows_.Splice(first, old, fresh_, delta);
    laidTo_ = complete_ ? text.size() : laidTo_ + static_cast<std::size_t>(delta);
}

std::size_t LineIndex::rowLimit(std::size_t row) const {
    if (row + 1 < rows_.size()) return rows_[row + 1];
    return complete_ ? textSize_ : laidTo_;
}

std::size_t LineIndex::rowEnd(std::string_view text, std::size_t row) const {
    std::size_t end = rowLimit(row);
    const std::size_t start = rows_[row];
    if (end > start && text[end - 1] == '\n') --end;
    if (end > start && text[end - 1] == '\r') --end;
    return end;
}

std::size_t LineIndex::rowCaretEnd(std::string_view text, std::size_t row) const {
    const std::size_t end = rowEnd(text, row);
    const bool wrapped = end == rowLimit(row) && (row + 1 < rows_.size() || !complete_);
    // The end of a wrapped row is the next row's start, where the caret would
    // show: it stops before the row's last byte (a hanging blank, or a run's).
    return wrapped && end > rows_[row] ? end - 1 : end;
}

}  // namespace tramlix
