#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "pane_model/text_buffer_warmer.h"

namespace tramlix {

// The display pane's bytes. A flood appends to it for hours, so growing must
// never copy what is already there: the bytes live in memory that the system
// can enlarge in place (on Linux by remapping pages; a build for the memory
// checks, TRAMLIX_HEAP_TEXT, keeps them on the heap). A whole string handed
// over is adopted as it is, without a copy; the first change after that moves
// it into growable memory. A big text is therefore built in a TextBuffer of
// its own and moved in: it is in growable memory from the start. A big text
// given up is freed on a thread of its own: handing its pages back to the
// system takes tens of milliseconds.
class TextBuffer {
public:
    TextBuffer() = default;
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    // The bytes change hands as they are (a text still being freed aside
    // stays with the buffer moved from).
    TextBuffer(TextBuffer&& other) noexcept;
    TextBuffer& operator=(TextBuffer&& other) noexcept;

    std::string_view view() const { return grown_ ? std::string_view(grown_, size_) : adopted_; }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return grown_ ? size_ : adopted_.size(); }
    char operator[](std::size_t i) const { return view()[i]; }
    std::string substr(std::size_t pos, std::size_t count) const {
        return std::string(view().substr(pos, count));
    }
    bool startsWithAt(std::size_t pos, std::string_view bytes) const {
        return pos <= size() && view().substr(pos).starts_with(bytes);
    }

    // Bytes the text can reach without its memory growing.
    std::size_t capacity() const { return grown_ ? capacity_ : adopted_.size(); }

    void assign(std::string text);
    void append(std::string_view bytes);
    void replace(std::size_t pos, std::size_t removed, std::string_view bytes);
    // Room for `size` bytes in growable memory, made in one step and no more:
    // for a text whose final size is known. No page is touched until written.
    void reserve(std::size_t size);

private:
    void releaseAll();
    void makeRoom(std::size_t needed);
    void growTo(std::size_t capacity);
    void warmAhead();

    std::string adopted_;
    char* grown_ = nullptr;  // once set, the text lives here
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // Faults the pages past the end in ahead of the writes, once the text is big.
    std::unique_ptr<PageWarmer> warmer_;
    std::thread releaser_;  // frees the last big text given up
};

// Growable memory of the platform. GrowBytes returns a block of `newCapacity`
// bytes holding the first `oldCapacity` bytes of `block` (nullptr: a new block),
// moving pages rather than bytes where it can; it throws std::bad_alloc.
char* GrowBytes(char* block, std::size_t oldCapacity, std::size_t newCapacity);
void ReleaseBytes(char* block, std::size_t capacity);
// The text in `block` now ends at `newEnd` instead of `oldEnd` (a block fresh
// from GrowBytes ends at its capacity): where the memory checks can see the
// block, the bytes past the end are marked as not to be touched.
void MarkTextEnd(char* block, std::size_t capacity, std::size_t oldEnd, std::size_t newEnd);

// Asks for large pages for [data, data + size); a hint, nothing more.
void AdviseLargePages(char* data, std::size_t size);

}  // namespace tramlix
