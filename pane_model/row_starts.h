#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tramlix {

// The ascending start positions of a text pane's rows, kept in 4 bytes a row:
// the low 32 bits of each, and, for a text past 4 GiB, the rows at which the
// high part steps up. A hex view of a large file has tens of millions of rows,
// and a flood adds rows for hours: the low parts live in growable memory, so
// the store grows by moving pages, never by copying what it holds.
class RowStarts {
public:
    RowStarts() = default;
    ~RowStarts();
    RowStarts(RowStarts&& other) noexcept;
    RowStarts& operator=(RowStarts&& other) noexcept;

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::size_t operator[](std::size_t row) const {
        if (highs_.empty()) return low_[row];
        return HighOf(row) << 32 | low_[row];
    }

    void clear();
    void reserve(std::size_t rows);
    void shrink_to_fit();
    void push_back(std::size_t start);

    // Rows [first, old) give way to `fresh`; every row from `old` on moves by `delta`.
    void Splice(std::size_t first, std::size_t old, std::span<const std::size_t> fresh,
                std::ptrdiff_t delta);

    // The last row starting at or before `pos` (rows start at 0, so there is one).
    std::size_t RowOf(std::size_t pos) const;

private:
    std::size_t HighOf(std::size_t row) const;
    void MakeRoom(std::size_t rows);
    void MoveTail(std::size_t from, std::size_t to);

    std::uint32_t* low_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::vector<std::size_t> highs_;  // highs_[k]: first row whose start is at least (k + 1) << 32
};

}  // namespace tramlix
