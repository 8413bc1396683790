/*
 * Serves the hex view fixed-size blocks out of a 1 MiB read-ahead buffer, so one file read feeds
 * up to 1024 blocks. `start_` and `end_` mark the part of the buffer not yet handed out.
 */
#include "workspace/hex_file.h"

#include <algorithm>
#include <cstring>

#include "workspace/hex_dump.h"

namespace tramlix {
namespace {

constexpr std::size_t kReadAhead = std::size_t{1} << 20;

}  // namespace

HexFile::HexFile() : buffer_(new char[kReadAhead]) {}

void HexFile::Open(const std::filesystem::path& path) {
    file_ = UserFile::OpenToRead(path);
    start_ = end_ = 0;
}

std::size_t HexFile::Read(char* block) {
    std::size_t got = 0;
    while (got < kHexBlockSize) {
        if (start_ == end_) {
            start_ = 0;
            end_ = file_.Read(buffer_.get(), kReadAhead);
            if (end_ == 0) break;
        }
        // A block can span two buffer fills. With 600 bytes left, 600 are taken, then a refill
        // supplies the other 424.
        const std::size_t take = std::min(kHexBlockSize - got, end_ - start_);
        std::memcpy(block + got, buffer_.get() + start_, take);
        start_ += take;
        got += take;
    }
    return got;
}

void HexFile::Close() { file_ = UserFile(); }

}  // namespace tramlix
