/*
 * Gives each test its own fresh folder in the system temp directory, deleted with its contents on
 * destruction, and whole-file helpers that write and read raw bytes.
 */
#include "tests/fakes/temp_folder.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

namespace tramlix::test {

TempFolder::TempFolder() {
    // Shared by every folder in this process, so two names here differ even if the random device
    // repeats a number.
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    // Another test process may have drawn the same name: only a folder made here is fresh.
    do {
        const auto name = "tramlix-test-" + std::to_string(random()) + "-" + std::to_string(counter++);
        path_ = std::filesystem::temp_directory_path() / name;
    } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
    // The error_code overload never throws, so a folder that can't be removed is silently left
    // behind rather than failing the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace tramlix::test
