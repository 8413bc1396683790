/*
 * Keeps received bytes as a queue of strings under one mutex, so the port's thread can append
 * while the window's thread takes. append() merges small reads into the last piece up to 256 KiB.
 * take() copies from the front piece starting at taken_, and size_ counts the bytes not yet taken.
 */
#include "qt/serial/received_bytes.h"

#include <algorithm>
#include <utility>

namespace tramlix::qt {
namespace {

// Small reads are gathered up to this; a take of part of a flood copies no more.
constexpr std::size_t kPiece = std::size_t{256} << 10;

}  // namespace

void ReceivedBytes::append(const char* bytes, std::size_t size) {
    const std::lock_guard lock(mutex_);
    if (pieces_.empty() || pieces_.back().size() + size > kPiece)
        pieces_.emplace_back(bytes, size);
    else
        pieces_.back().append(bytes, size);
    size_ += size;
}

std::string ReceivedBytes::take(std::size_t most) {
    const std::lock_guard lock(mutex_);
    // A single untouched piece that fits is moved out whole with no copy: with one 100-byte piece
    // and most 4096, that piece is returned at once and the queue is left empty.
    if (pieces_.size() == 1 && taken_ == 0 && size_ <= most) {
        size_ = 0;
        std::string all = std::move(pieces_.front());
        pieces_.clear();
        return all;
    }
    std::string bytes;
    bytes.reserve(std::min(most, size_));
    while (!pieces_.empty() && bytes.size() < most) {
        const std::string& first = pieces_.front();
        const std::size_t count = std::min(first.size() - taken_, most - bytes.size());
        bytes.append(first, taken_, count);
        taken_ += count;
        if (taken_ == first.size()) {
            pieces_.pop_front();
            taken_ = 0;
        }
    }
    size_ -= bytes.size();
    return bytes;
}

std::size_t ReceivedBytes::size() const {
    const std::lock_guard lock(mutex_);
    return size_;
}

void ReceivedBytes::clear() {
    const std::lock_guard lock(mutex_);
    pieces_.clear();
    taken_ = 0;
    size_ = 0;
}

}  // namespace tramlix::qt
