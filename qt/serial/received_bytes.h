#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <utility>

namespace tramlix::qt {

// A serial object's input buffer: filled on the port's thread, taken on the
// window's. Limited by memory only.
class ReceivedBytes {
public:
    void append(const char* bytes, std::size_t size) {
        const std::lock_guard lock(mutex_);
        bytes_.append(bytes, size);
    }
    std::string take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(bytes_, std::string());
    }
    std::size_t size() const {
        const std::lock_guard lock(mutex_);
        return bytes_.size();
    }
    void clear() { take(); }

private:
    mutable std::mutex mutex_;
    std::string bytes_;
};

}  // namespace tramlix::qt
