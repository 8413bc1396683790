#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/user_file.h"

namespace tramlix {

// The hex view's file: opened read only for raw bytes without waiting (what is
// not a file is refused), read in blocks through a large read-ahead buffer (one
// system call per block would cost more than the dump of it), closed when the
// load ends. Failures throw PlatformError with the reason.
class HexFile {
public:
    HexFile();
    HexFile(const HexFile&) = delete;
    HexFile& operator=(const HexFile&) = delete;

    void Open(const std::filesystem::path& path);
    std::uint64_t Length() const { return file_.Length(); }
    // Reads the next block; returns how many bytes came, fewer than a block
    // only at the end of the file.
    std::size_t Read(char* block);
    void Close();

private:
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0;  // of what the buffer holds unread
    std::size_t end_ = 0;
    UserFile file_;
};

}  // namespace tramlix
