/*
 * Keeps row starts as 32-bit low parts plus the rows at which the high part steps up, so texts
 * past 4 GiB still cost 4 bytes a row. While every start is below 4 GiB, highs_ stays empty and
 * low_ holds the starts themselves.
 */
#include "platform/row_starts.h"

#include <algorithm>

namespace tramlix {
namespace {

constexpr std::size_t kLowLimit = std::size_t{1} << 32;

}  // namespace

void RowStarts::clear() {
    low_.clear();
    highs_.clear();
}

std::size_t RowStarts::HighOf(std::size_t row) const {
    // A row's high part is the number of step rows at or before it. With highs_ = {7}, row 7 and
    // later get 1, and earlier rows get 0.
    return static_cast<std::size_t>(std::upper_bound(highs_.begin(), highs_.end(), row) - highs_.begin());
}

void RowStarts::push_back(std::size_t start) {
    low_.push_back(static_cast<std::uint32_t>(start));
    const std::size_t high = start >> 32;
    while (highs_.size() < high) highs_.push_back(low_.size() - 1);
}

void RowStarts::Splice(std::size_t first, std::size_t old, std::span<const std::size_t> fresh,
                       std::ptrdiff_t delta) {
    const std::size_t oldSize = size();
    std::size_t newMax = fresh.empty() ? 0 : fresh.back();
    if (old < oldSize) newMax = std::max(newMax, (*this)[oldSize - 1] + static_cast<std::size_t>(delta));
    if (highs_.empty() && newMax < kLowLimit && old == oldSize) {
        // Below 4 GiB, nothing after: the fresh rows go on the end (an append).
        low_.resize(first);
        for (std::size_t start : fresh) low_.push_back(static_cast<std::uint32_t>(start));
        return;
    }
    // The rows from `old` on move first, while they still sit at their old indices; the insert or
    // erase then shifts them into place. Unsigned 32-bit sums give the right start for a negative
    // delta, since every new start is below 4 GiB.
    if (highs_.empty() && newMax < kLowLimit) {
        // Below 4 GiB: the low parts are the starts, edited in place.
        for (std::size_t i = old; i < oldSize; ++i)
            low_[i] = static_cast<std::uint32_t>(low_[i] + delta);
        const std::size_t replaced = old - first;
        const std::size_t kept = std::min(replaced, fresh.size());
        for (std::size_t i = 0; i < kept; ++i) low_[first + i] = static_cast<std::uint32_t>(fresh[i]);
        const auto at = low_.begin() + static_cast<std::ptrdiff_t>(first + kept);
        if (fresh.size() > replaced) {
            low_.insert(at, fresh.size() - replaced, 0);
            for (std::size_t i = kept; i < fresh.size(); ++i) low_[first + i] = static_cast<std::uint32_t>(fresh[i]);
        } else {
            low_.erase(at, at + static_cast<std::ptrdiff_t>(replaced - kept));
        }
        return;
    }
    // Past 4 GiB: the rows from `first` on are written anew with their high parts.
    std::vector<std::size_t> tail(fresh.begin(), fresh.end());
    tail.reserve(fresh.size() + (oldSize - old));
    for (std::size_t i = old; i < oldSize; ++i) tail.push_back((*this)[i] + static_cast<std::size_t>(delta));
    low_.resize(first);
    // Step rows before `first` still hold; the later ones are dropped, and push_back records them
    // again as the tail is appended.
    highs_.erase(std::lower_bound(highs_.begin(), highs_.end(), first), highs_.end());
    for (std::size_t start : tail) push_back(start);
}

std::size_t RowStarts::RowOf(std::size_t pos) const {
    if (highs_.empty()) {
        // With no step rows every start is below 4 GiB, so any larger position falls in the last
        // row.
        if (pos >= kLowLimit) return size() - 1;
        const auto it = std::upper_bound(low_.begin(), low_.end(), static_cast<std::uint32_t>(pos));
        return static_cast<std::size_t>(it - low_.begin()) - 1;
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
