#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tramlix {

// A file that the user named in a file dialog, which can be anything: opening
// never waits (a FIFO without a writer would hold the window's thread), and
// what is not a regular file or a block device is refused. Every failure throws
// PlatformError whose text is the reason alone, the system's where it has one;
// its kind is the opening's (OpeningErrorKind), or InputOutput for a read,
// write or close.
class UserFile {
public:
    // Read only, for raw bytes.
    static UserFile OpenToRead(const std::filesystem::path& path);
    // For appending at the end; a missing file is created.
    static UserFile OpenToAppend(const std::filesystem::path& path);

    UserFile() = default;  // closed
    UserFile(UserFile&& other) noexcept;
    UserFile& operator=(UserFile&& other) noexcept;
    ~UserFile();

    bool isOpen() const;
    // The length when it was opened.
    std::uint64_t Length() const { return length_; }
    // Up to `size` bytes; fewer only at the end of the file.
    std::size_t Read(char* into, std::size_t size);
    // All of `bytes`, or a failure.
    void Write(std::string_view bytes);
    // A failure to close is one to write, too.
    void Close();
    // After a failed append: the file as it was before, cut back to its length
    // or, when the opening created it, removed. Never fails.
    void Undo() noexcept;

private:
    UserFile(std::intptr_t handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}
    void CloseQuietly() noexcept;

    // A file descriptor or a Windows HANDLE; -1 is neither.
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed;
    std::filesystem::path path_;
    std::uint64_t length_ = 0;
    bool created_ = false;
};

}  // namespace tramlix
