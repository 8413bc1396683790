#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace tramlix::qt {

// A serial object's input buffer: filled on the port's thread as the device is
// read, taken on the window's, oldest first. Limited by memory only.
class ReceivedBytes {
public:
    void append(const char* bytes, std::size_t size);
    // The oldest bytes, at most `most` of them.
    std::string take(std::size_t most);
    std::size_t size() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<std::string> pieces_;  // as read; a flood's in pieces of a bounded size
    std::size_t taken_ = 0;           // of the first piece
    std::size_t size_ = 0;
};

}  // namespace tramlix::qt
