#include "pane_model/text_buffer_warmer.h"

#include <algorithm>
#include <mutex>

namespace tramlix {

PageWarmer::PageWarmer(std::size_t threads) {
    for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

PageWarmer::~PageWarmer() {
    stop_.store(true);
    Wake();
    for (std::thread& worker : workers_) worker.join();
}

void PageWarmer::Follow(char* data, std::size_t size, std::size_t from) {
    {
        std::unique_lock lock(region_);
        data_ = data;
        size_ = size;
        end_.store(size);
        claimed_.store(std::min(from, size));
        reached_.store(from);
    }
    Wake();
}

void PageWarmer::Release() {
    std::unique_lock lock(region_);
    data_ = nullptr;
    size_ = 0;
    end_.store(0);
    claimed_.store(0);
    reached_.store(0);
}

void PageWarmer::Wake() {
    signal_.fetch_add(1, std::memory_order_release);
    signal_.notify_all();
}

// The signal is read before the stop flag: a stop that comes after the read
// has changed the signal, so the wait returns at once.
void PageWarmer::Work() {
    for (;;) {
        const std::uint32_t seen = signal_.load(std::memory_order_acquire);
        if (stop_.load()) return;
        if (WarmOneChunk()) continue;
        signal_.wait(seen);
    }
}

// Claims the next chunk within reach of the writer and warms it; false when
// there is none.
bool PageWarmer::WarmOneChunk() {
    std::shared_lock lock(region_);
    if (!data_) return false;
    const std::size_t limit = std::min(size_, reached_.load(std::memory_order_relaxed) + kAhead);
    std::size_t at = claimed_.load();
    while (at < limit) {
        const std::size_t end = std::min(at + kChunk, limit);
        if (claimed_.compare_exchange_weak(at, end)) {
            if (!PopulatePages(data_ + at, end - at)) claimed_.store(size_);  // nothing to gain
            return true;
        }
    }
    return false;
}

}  // namespace tramlix
