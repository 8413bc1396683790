#include "platform/line_index.h"

#include <algorithm>
#include <cstring>
#include <thread>


namespace tramlix {
namespace {

// Texts this long are laid out in parts on threads of their own.
constexpr std::size_t kPartsFrom = std::size_t{4} << 20;
constexpr std::size_t kMaxParts = 8;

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
void LineIndex::wrapRange(std::string_view text, std::size_t start, std::size_t end,
                          Emit emit) const {
    BreakFinder breaks(text);
    for (std::size_t s = start; s < end; s = rowEndFrom(text, s, breaks)) emit(s);
}

template <typename Emit>
void LineIndex::wrapToEnd(std::string_view text, std::size_t start, Emit emit) const {
    wrapRange(text, start, text.size(), emit);
    if (text.empty() || EndsWithBreak(text)) emit(text.size());
}

void LineIndex::rebuild(std::string_view text) {
    rows_.clear();
    textSize_ = text.size();
    if (text.size() >= kPartsFrom && text.size() < (std::size_t{1} << 32)) return rebuildInParts(text);
    wrapToEnd(text, 0, [&](std::size_t s) { rows_.push_back(s); });
    if (rows_.capacity() > rows_.size() + rows_.size() / 4) rows_.shrink_to_fit();
}

// A row starts after every line break, so the text splits there into parts
// whose rows are found apart, on threads of their own: counted first, so the
// index is taken once at its size, then written in place.
void LineIndex::rebuildInParts(std::string_view text) {
    const std::size_t parts = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxParts);
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 1; i < parts; ++i) {
        const std::size_t from = std::max(bounds.back(), text.size() / parts * i);
        const std::size_t at = text.find_first_of("\r\n", from);
        if (at == std::string_view::npos) break;
        bounds.push_back(BreakEnd(text, at));
    }
    bounds.push_back(text.size());
    const std::size_t count = bounds.size() - 1;
    std::vector<std::size_t> rowsIn(count + 1, 0);
    auto inParallel = [&](auto&& work) {
        std::vector<std::thread> threads;
        for (std::size_t p = 1; p < count; ++p) threads.emplace_back(work, p);
        work(0);
        for (std::thread& t : threads) t.join();
    };
    inParallel([&](std::size_t p) {
        wrapRange(text, bounds[p], bounds[p + 1], [&](std::size_t) { ++rowsIn[p + 1]; });
    });
    for (std::size_t p = 1; p <= count; ++p) rowsIn[p] += rowsIn[p - 1];
    const bool rowAtEnd = text.empty() || EndsWithBreak(text);
    std::uint32_t* out = rows_.PrepareFill(rowsIn[count] + (rowAtEnd ? 1 : 0));
    inParallel([&](std::size_t p) {
        std::uint32_t* at = out + rowsIn[p];
        wrapRange(text, bounds[p], bounds[p + 1],
                  [&](std::size_t s) { *at++ = static_cast<std::uint32_t>(s); });
    });
    if (rowAtEnd) out[rowsIn[count]] = static_cast<std::uint32_t>(text.size());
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
    rows_.Splice(first, old, fresh_,
                 static_cast<std::ptrdiff_t>(inserted) - static_cast<std::ptrdiff_t>(removed));
    textSize_ = text.size();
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


}  // namespace tramlix
