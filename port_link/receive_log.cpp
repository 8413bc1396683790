#include "port_link/receive_log.h"

#include <system_error>

namespace tramlix {

bool ReceiveLog::Create(const std::filesystem::path& path) {
    Close();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // absent at the first start
    file_.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    return file_.is_open();
}

void ReceiveLog::Write(std::string_view bytes) {
    if (!file_.is_open()) return;
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file_.clear();  // a failed write (full disk) loses only its own bytes
}

void ReceiveLog::Flush() {
    if (!file_.is_open()) return;
    file_.flush();
    file_.clear();
}

void ReceiveLog::Close() {
    if (file_.is_open()) file_.close();
    file_.clear();
}

}  // namespace tramlix
