#include "platform/user_file.h"

#include <utility>

// What a UserFile does alike on every platform; opening, reading, writing and
// closing are the platform's (user_file_posix.cpp, user_file_win.cpp).
namespace tramlix {

UserFile::UserFile(UserFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)),
      path_(std::move(other.path_)),
      length_(other.length_),
      created_(other.created_) {}

UserFile& UserFile::operator=(UserFile&& other) noexcept {
    if (this == &other) return *this;
    CloseQuietly();
    handle_ = std::exchange(other.handle_, kClosed);
    path_ = std::move(other.path_);
    length_ = other.length_;
    created_ = other.created_;
    return *this;
}

UserFile::~UserFile() { CloseQuietly(); }

bool UserFile::isOpen() const { return handle_ != kClosed; }

}  // namespace tramlix
