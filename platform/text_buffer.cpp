#include "platform/text_buffer.h"

#include "platform/text_buffer_warmer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tramlix {
namespace {

constexpr std::size_t kFirstCapacity = std::size_t{1} << 20;
// Below this the pages of a growth step are too few to be worth a thread.
constexpr std::size_t kWarmFrom = std::size_t{8} << 20;

}  // namespace

TextBuffer::~TextBuffer() {
    warmer_.reset();
    ReleaseBytes(grown_, capacity_);
}

void TextBuffer::assign(std::string text) {
    if (warmer_) warmer_->Release();
    ReleaseBytes(grown_, capacity_);
    grown_ = nullptr;
    size_ = capacity_ = 0;
    adopted_ = std::move(text);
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
    const std::size_t newSize = oldSize - removed + bytes.size();
    reserve(std::max(newSize, oldSize));
    std::memmove(grown_ + pos + bytes.size(), grown_ + pos + removed, oldSize - pos - removed);
    if (!bytes.empty()) std::memcpy(grown_ + pos, bytes.data(), bytes.size());
    size_ = newSize;
    if (warmer_) warmer_->Reached(size_);
}

// Makes room for `needed` bytes in growable memory.
void TextBuffer::reserve(std::size_t needed) {
    if (grown_ && needed <= capacity_) return;
    std::size_t capacity = std::max(kFirstCapacity, capacity_);
    while (capacity < needed) capacity *= 2;
    if (warmer_) warmer_->Release();  // the block may move
    char* block = nullptr;
    try {
        block = GrowBytes(grown_, capacity_, capacity);
    } catch (const std::bad_alloc&) {
        capacity = needed;  // where memory is short, the step is a luxury
        block = GrowBytes(grown_, capacity_, capacity);
    }
    if (!grown_) {
        grown_ = block;
        capacity_ = capacity;
        std::memcpy(grown_, adopted_.data(), adopted_.size());
        size_ = adopted_.size();
        std::string().swap(adopted_);
    } else {
        grown_ = block;
        capacity_ = capacity;
    }
    warmAhead();
}

void TextBuffer::warmAhead() {
    if (capacity_ < kWarmFrom) return;
    if (!warmer_) warmer_ = std::make_unique<PageWarmer>();
    warmer_->Follow(grown_, capacity_, size_);
}

}  // namespace tramlix
