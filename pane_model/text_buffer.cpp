#include "pane_model/text_buffer.h"

#include "pane_model/text_buffer_warmer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

namespace tramlix {
namespace {

constexpr std::size_t kFirstCapacity = std::size_t{1} << 20;
// Below this the pages of a growth step are too few to be worth a thread.
constexpr std::size_t kWarmFrom = std::size_t{8} << 20;
// Texts this big are freed on a thread of their own.
constexpr std::size_t kReleaseAsideFrom = std::size_t{32} << 20;

// Where the text ends is marked only in a build for the memory checks: an
// append costs nothing more elsewhere.
void MarkEnd(char* block, std::size_t capacity, std::size_t oldEnd, std::size_t newEnd) {
    if constexpr (TRAMLIX_HEAP_TEXT) MarkTextEnd(block, capacity, oldEnd, newEnd);
}

}  // namespace

TextBuffer::~TextBuffer() {
    warmer_.reset();
    if (releaser_.joinable()) releaser_.join();
    MarkEnd(grown_, capacity_, size_, capacity_);
    ReleaseBytes(grown_, capacity_);
}

TextBuffer::TextBuffer(TextBuffer&& other) noexcept
    : adopted_(std::exchange(other.adopted_, std::string())),
      grown_(std::exchange(other.grown_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      warmer_(std::move(other.warmer_)) {}

// The warmer goes with the bytes: it works on their block, which stays where it is.
TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
    if (this == &other) return *this;
    releaseAll();
    adopted_ = std::exchange(other.adopted_, std::string());
    grown_ = std::exchange(other.grown_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    if (other.warmer_) warmer_ = std::move(other.warmer_);
    return *this;
}

void TextBuffer::assign(std::string text) {
    releaseAll();
    adopted_ = std::move(text);
}

// Gives up the text and its memory, the adopted string's included (an empty
// string moved in would keep it).
void TextBuffer::releaseAll() {
    if (warmer_) warmer_->Release();
    std::string adopted = std::move(adopted_);
    adopted_.clear();
    char* grown = std::exchange(grown_, nullptr);
    const std::size_t capacity = std::exchange(capacity_, 0);
    MarkEnd(grown, capacity, std::exchange(size_, 0), capacity);
    if (adopted.capacity() + capacity >= kReleaseAsideFrom) {
        if (releaser_.joinable()) releaser_.join();
        try {
            releaser_ = std::thread([old = std::move(adopted), grown, capacity]() mutable {
                std::string().swap(old);
                ReleaseBytes(grown, capacity);
            });
            return;
        } catch (const std::system_error&) {
            // no thread to spare: freed here
        }
    }
    std::string().swap(adopted);
    ReleaseBytes(grown, capacity);
}

void TextBuffer::append(std::string_view bytes) { replace(size(), 0, bytes); }

void TextBuffer::replace(std::size_t pos, std::size_t removed, std::string_view bytes) {
    const std::string_view text = view();
    if (!bytes.empty() && bytes.data() >= text.data() && bytes.data() < text.data() + text.size()) {
        const std::string own(bytes);  // growing may move or free what `bytes` points into
        return replace(pos, removed, own);
    }
    const std::size_t oldSize = size();
    pos = std::min(pos, oldSize);
    removed = std::min(removed, oldSize - pos);
    if (removed == 0 && bytes.empty()) return;
    const std::size_t newSize = oldSize - removed + bytes.size();
    makeRoom(std::max(newSize, oldSize));
    MarkEnd(grown_, capacity_, oldSize, std::max(newSize, oldSize));
    std::memmove(grown_ + pos + bytes.size(), grown_ + pos + removed, oldSize - pos - removed);
    if (!bytes.empty()) std::memcpy(grown_ + pos, bytes.data(), bytes.size());
    MarkEnd(grown_, capacity_, std::max(newSize, oldSize), newSize);
    size_ = newSize;
    if (warmer_) warmer_->Reached(size_);
}

void TextBuffer::reserve(std::size_t size) {
    const std::size_t capacity = std::max(size, this->size());
    if (capacity == 0 || (grown_ && capacity <= capacity_)) return;
    growTo(capacity);
}

// Makes room for `needed` bytes in growable memory, in steps that double.
void TextBuffer::makeRoom(std::size_t needed) {
    if (grown_ && needed <= capacity_) return;
    std::size_t capacity = std::max(kFirstCapacity, capacity_);
    while (capacity < needed) capacity *= 2;
    try {
        growTo(capacity);
    } catch (const std::bad_alloc&) {
        growTo(needed);  // where memory is short, the step is a luxury
    }
}

// Grows the block to `capacity` bytes, moving an adopted text into it. Large
// pages make fresh memory cost about half as much to fault in.
void TextBuffer::growTo(std::size_t capacity) {
    if (warmer_) warmer_->Release();  // the block may move
    MarkEnd(grown_, capacity_, size_, capacity_);
    char* block = GrowBytes(grown_, capacity_, capacity);
    AdviseLargePages(block, capacity);
    if (!grown_) {
        std::memcpy(block, adopted_.data(), adopted_.size());
        size_ = adopted_.size();
        std::string().swap(adopted_);
    }
    MarkEnd(block, capacity, capacity, size_);
    grown_ = block;
    capacity_ = capacity;
    warmAhead();
}

void TextBuffer::warmAhead() {
    if (capacity_ < kWarmFrom) return;
    if (!warmer_) warmer_ = std::make_unique<PageWarmer>();
    warmer_->Follow(grown_, capacity_, size_);
}

}  // namespace tramlix
