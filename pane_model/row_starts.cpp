#include "pane_model/row_starts.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "pane_model/text_buffer.h"

namespace tramlix {
namespace {

constexpr std::size_t kLowLimit = std::size_t{1} << 32;
constexpr std::size_t kFirstRows = 1024;  // a page of them

// Large pages make the first touch of a big store's fresh memory far cheaper.
std::uint32_t* GrowRows(std::uint32_t* block, std::size_t oldRows, std::size_t newRows) {
    char* grown = GrowBytes(reinterpret_cast<char*>(block), oldRows * sizeof *block, newRows * sizeof *block);
    AdviseLargePages(grown, newRows * sizeof *block);
    return reinterpret_cast<std::uint32_t*>(grown);
}

void ReleaseRows(std::uint32_t* block, std::size_t rows) {
    ReleaseBytes(reinterpret_cast<char*>(block), rows * sizeof *block);
}

}  // namespace

RowStarts::~RowStarts() { ReleaseRows(low_, capacity_); }

RowStarts::RowStarts(RowStarts&& other) noexcept
    : low_(std::exchange(other.low_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      highs_(std::move(other.highs_)) {}

RowStarts& RowStarts::operator=(RowStarts&& other) noexcept {
    if (this == &other) return *this;
    ReleaseRows(low_, capacity_);
    low_ = std::exchange(other.low_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    highs_ = std::move(other.highs_);
    return *this;
}

void RowStarts::clear() {
    size_ = 0;
    highs_.clear();
}

void RowStarts::reserve(std::size_t rows) {
    if (rows <= capacity_) return;
    rows = std::max(rows, kFirstRows);
    low_ = GrowRows(low_, capacity_, rows);
    capacity_ = rows;
}

// A store far bigger than its rows moves to one of their size.
void RowStarts::shrink_to_fit() {
    if (capacity_ <= std::max(size_, kFirstRows)) return;
    const std::size_t rows = std::max(size_, kFirstRows);
    std::uint32_t* fitted = GrowRows(nullptr, 0, rows);
    if (size_ > 0) std::memcpy(fitted, low_, size_ * sizeof *low_);
    ReleaseRows(low_, capacity_);
    low_ = fitted;
    capacity_ = rows;
}

// Room for `rows` rows, doubling; where memory is short, just enough.
void RowStarts::MakeRoom(std::size_t rows) {
    if (rows <= capacity_) return;
    try {
        reserve(std::max(rows, 2 * capacity_));
    } catch (const std::bad_alloc&) {
        reserve(rows);
    }
}

std::size_t RowStarts::HighOf(std::size_t row) const {
    return static_cast<std::size_t>(std::upper_bound(highs_.begin(), highs_.end(), row) - highs_.begin());
}

void RowStarts::push_back(std::size_t start) {
    MakeRoom(size_ + 1);
    low_[size_++] = static_cast<std::uint32_t>(start);
    const std::size_t high = start >> 32;
    while (highs_.size() < high) highs_.push_back(size_ - 1);
}

// The rows from `from` on move to `to`, within the room made for them.
void RowStarts::MoveTail(std::size_t from, std::size_t to) {
    const std::size_t tail = size_ - from;
    std::memmove(low_ + to, low_ + from, tail * sizeof *low_);
    size_ = to + tail;
}

void RowStarts::Splice(std::size_t first, std::size_t old, std::span<const std::size_t> fresh,
                       std::ptrdiff_t delta) {
    const std::size_t oldSize = size();
    std::size_t newMax = fresh.empty() ? 0 : fresh.back();
    if (old < oldSize) newMax = std::max(newMax, (*this)[oldSize - 1] + static_cast<std::size_t>(delta));
    if (highs_.empty() && newMax < kLowLimit) {
        // Below 4 GiB: the low parts are the starts, edited in place.
        MakeRoom(oldSize - (old - first) + fresh.size());
        for (std::size_t i = old; i < oldSize; ++i)
            low_[i] = static_cast<std::uint32_t>(low_[i] + delta);
        MoveTail(old, first + fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) low_[first + i] = static_cast<std::uint32_t>(fresh[i]);
        return;
    }
    // Past 4 GiB: the rows from `first` on are written anew with their high parts.
    std::vector<std::size_t> tail(fresh.begin(), fresh.end());
    tail.reserve(fresh.size() + (oldSize - old));
    for (std::size_t i = old; i < oldSize; ++i) tail.push_back((*this)[i] + static_cast<std::size_t>(delta));
    size_ = first;
    highs_.erase(std::lower_bound(highs_.begin(), highs_.end(), first), highs_.end());
    for (std::size_t start : tail) push_back(start);
}

std::size_t RowStarts::RowOf(std::size_t pos) const {
    if (highs_.empty()) {
        if (pos >= kLowLimit) return size() - 1;
        const std::uint32_t* it = std::upper_bound(low_, low_ + size_, static_cast<std::uint32_t>(pos));
        return static_cast<std::size_t>(it - low_) - 1;
    }
    std::size_t lo = 0, hi = size();  // the first row starting after pos lies in [lo, hi]
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if ((*this)[mid] <= pos) lo = mid + 1;
        else hi = mid;
    }
    return lo - 1;
}

}  // namespace tramlix
