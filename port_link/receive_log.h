#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace tramlix {

// The receive log: created empty at start-up and held open until unload. While
// no file is open, writes do nothing.
class ReceiveLog {
public:
    ReceiveLog() = default;
    ReceiveLog(const ReceiveLog&) = delete;
    ReceiveLog& operator=(const ReceiveLog&) = delete;

    // Deletes the file, creates it empty and keeps it open; false when it can't.
    bool Create(const std::filesystem::path& path);
    bool IsOpen() const { return file_.is_open(); }
    void Write(std::string_view bytes);
    // Hands what was written to the system, so a crash of the program loses nothing.
    void Flush();
    void Close();

private:
    std::ofstream file_;
};

}  // namespace tramlix
