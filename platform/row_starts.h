#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tramlix {

// The ascending start positions of a text pane's rows, kept in 4 bytes a row:
// the low 32 bits of each, and, for a text past 4 GiB, the rows at which the
// high part steps up. A hex view of a large file has tens of millions of rows.
class RowStarts {
public:
    std::size_t size() const { return low_.size(); }
    std::size_t capacity() const { return low_.capacity(); }
    std::size_t operator[](std::size_t row) const {
        if (highs_.empty()) return low_[row];
        return HighOf(row) << 32 | low_[row];
    }

    void clear();
    void reserve(std::size_t rows) { low_.reserve(rows); }
    void shrink_to_fit() { low_.shrink_to_fit(); }
    void push_back(std::size_t start);

    // Rows [first, old) give way to `fresh`; every row from `old` on moves by `delta`.
    void Splice(std::size_t first, std::size_t old, std::span<const std::size_t> fresh,
                std::ptrdiff_t delta);

    // The last row starting at or before `pos` (rows start at 0, so there is one).
    std::size_t RowOf(std::size_t pos) const;

private:
    std::size_t HighOf(std::size_t row) const;

    std::vector<std::uint32_t> low_;
    std::vector<std::size_t> highs_;  // highs_[k]: first row whose start is at least (k + 1) << 32
};

}  // namespace tramlix
