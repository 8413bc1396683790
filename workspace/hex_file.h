#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

namespace tramlix {

// The hex view's file: opened read only for raw bytes, read in blocks through a
// large read-ahead buffer (one system call per block would cost more than the
// dump of it), closed when the load ends. Failures throw PlatformError.
class HexFile {
public:
    HexFile();
    HexFile(const HexFile&) = delete;
    HexFile& operator=(const HexFile&) = delete;

    void Open(const std::filesystem::path& path);
    std::uint64_t Length() const { return length_; }
    // Reads the next block; the bytes past the end of the file read as zeros.
    // Returns how many came from the file.
    std::size_t Read(char* block);
    void Close();

private:
    std::unique_ptr<char[]> buffer_;
    std::ifstream file_;
    std::uint64_t length_ = 0;
};

}  // namespace tramlix
