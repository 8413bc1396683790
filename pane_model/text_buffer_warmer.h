#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace tramlix {

// The first touch of fresh memory costs the system's zeroing of each new page,
// which on some machines is slower than writing the bytes themselves. A warmer
// faults a region's pages in on worker threads, a little ahead of the one
// thread that writes it, so the writer (the GUI thread) finds them ready. It
// never changes a byte: the memory reads as before.
class PageWarmer {
public:
    explicit PageWarmer(std::size_t threads = 2);
    ~PageWarmer();
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;

    // Warms [data, data + size) from `from` onwards; the previous region is
    // forgotten first.
    void Follow(char* data, std::size_t size, std::size_t from);
    // The writer has written the region up to `position`. Cheap: meant for every write.
    void Reached(std::size_t position) {
        reached_.store(position, std::memory_order_relaxed);
        const std::size_t claimed = claimed_.load(std::memory_order_relaxed);
        if (claimed < end_.load(std::memory_order_relaxed) && position + kAhead >= claimed + kChunk)
            Wake();
    }
    // Forgets the region; returns once no worker touches it any more.
    void Release();

    // How far past the writer the pages are kept warm, and the step of a worker.
    static constexpr std::size_t kAhead = std::size_t{16} << 20;
    static constexpr std::size_t kChunk = std::size_t{1} << 20;

private:
    void Work();
    bool WarmOneChunk();
    void Wake();

    std::shared_mutex region_;  // held shared while a worker touches the region
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::atomic<std::size_t> end_{0};  // size_, for the writer's quick look
    std::atomic<std::size_t> claimed_{0};  // warmed, or being warmed, up to here
    std::atomic<std::size_t> reached_{0};
    std::atomic<std::uint32_t> signal_{0};  // bumped whenever there may be work
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

// Faults [data, data + size) in as if written, without writing; false where the
// system can't (the pages then fault in when first written).
bool PopulatePages(char* data, std::size_t size);

}  // namespace tramlix
