#include "workspace/hex_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/error_text.h"
#include "platform/errors.h"
#include "workspace/hex_dump.h"

namespace tramlix {
namespace {

constexpr std::size_t kReadAhead = std::size_t{1} << 20;

[[noreturn]] void Fail(const char* what) {
    throw PlatformError(std::string(what) + ": " + ErrorText(errno));
}

}  // namespace

HexFile::HexFile() : buffer_(new char[kReadAhead]) {}

void HexFile::Open(const std::filesystem::path& path) {
    file_.rdbuf()->pubsetbuf(buffer_.get(), kReadAhead);  // before opening, to take effect
    errno = 0;
    file_.open(path, std::ios::in | std::ios::binary);
    if (!file_.is_open()) Fail("Cannot open the file");
    file_.seekg(0, std::ios::end);
    const std::streamoff end = file_.tellg();
    file_.seekg(0, std::ios::beg);
    if (!file_ || end < 0) Fail("Cannot tell the file's length");
    length_ = static_cast<std::uint64_t>(end);
}

std::size_t HexFile::Read(char* block) {
    errno = 0;
    file_.read(block, kHexBlockSize);
    const auto got = static_cast<std::size_t>(file_.gcount());
    if (file_.bad()) Fail("Cannot read the file");
    std::memset(block + got, 0, kHexBlockSize - got);
    return got;
}

void HexFile::Close() {
    if (file_.is_open()) file_.close();
}

}  // namespace tramlix
