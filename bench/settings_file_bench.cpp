// The settings lookups of one start-up (the window's settings, then port A's opening)
// on a normal settings file and on broken ones: one snapshot answers them all, as at
// start-up. "One lookup" is a single read of a key, as a click's write is followed by.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace {

namespace fs = std::filesystem;

// ReadStartupSettings, then START.
constexpr std::array<std::string_view, 32> kStartupKeys = {
    "par2", "par22", "par1", "par21", "par3", "par23", "par0", "par20", "par5", "par4", "par25",
    "par24", "SendHexA", "SendHexB", "RecVHexA", "RecVHexB", "LineMonitor", "EnableLineNo",
    "RecVHexAscA", "RecVHexAscB", "DualPort", "EnableCRCL", "DataLogMode",
    "par4", "par3", "par2", "par1", "par0", "par5", "InBuff", "OutBuff", "par4"};

// Builds one [MivraComm] section with CRLF line ends, holding both ports' keys; its par4=9600 is
// the value BM_StartupLookups reads back before timing.
std::string NormalSettings() {
    std::string text = "[MivraComm]\r\n";
    const char* lines[] = {
        "par5=1", "par4=9600", "par3=n", "par2=8", "par1=1", "par0=0", "InBuff=1024",
        "OutBuff=512", "par25=2", "par24=9600", "par23=n", "par22=8", "par21=1", "par20=0",
        "InBuff2=1024", "OutBuff2=512", "SendHexA=0", "SendHexB=0", "RecVHexA=0", "RecVHexB=0",
        "LineMonitor=1", "EnableLineNo=1", "RecVHexAscA=0", "RecVHexAscB=0", "DualPort=0",
        "EnableCRCL=0", "DataLogMode=0"};
    for (const char* line : lines) text.append(line).append("\r\n");
    return text;
}

// Seeded with 7, so equal sizes give identical bytes on every run; each 64-bit draw fills eight
// bytes, lowest byte first, and the last draw is cut short, e.g. size 10 takes two draws and keeps
// two bytes of the second.
std::string Garbage(std::size_t size) {
    std::mt19937_64 rng(7);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; i += 8) {
        std::uint64_t word = rng();
        for (std::size_t j = i; j < i + 8 && j < size; ++j, word >>= 8)
            bytes[j] = static_cast<char>(word & 0xFF);
    }
    return bytes;
}

// Garbage in which no line is a header: all of it falls into the section before it.
std::string HeaderlessGarbage(std::size_t size) {
    // Only '[' is replaced, so line breaks, '=' and every other byte stay where Garbage put them.
    std::string bytes = Garbage(size);
    for (char& c : bytes)
        if (c == '[') c = '{';
    return bytes;
}

// Each value names a file layout that Make builds.
enum class Content {
    Normal,
    KeysThenGarbage,
    GarbageThenKeys,
    KeysThenHeaderlessGarbage,
    LongLineThenKeys
};

std::string Make(Content content) {
    switch (content) {
        case Content::Normal: return NormalSettings();
        // The shift by 20 makes the sizes MiB, so this file is the normal keys plus 50 MiB.
        case Content::KeysThenGarbage: return NormalSettings() + Garbage(std::size_t{50} << 20);
        case Content::GarbageThenKeys:
            // The CRLF makes the section header start a line of its own after the garbage.
            return Garbage(std::size_t{50} << 20) + "\r\n" + NormalSettings();
        case Content::KeysThenHeaderlessGarbage:
            return NormalSettings() + HeaderlessGarbage(std::size_t{50} << 20);
        case Content::LongLineThenKeys:
            // Ten MiB of 'x' with no line break, so the first line of the file is that long before
            // the header is reached.
            return std::string(std::size_t{10} << 20, 'x') + "\r\n" + NormalSettings();
    }
    return {};
}

// A settings file in a folder of its own.
class SettingsFiles {
public:
    // The folder name takes a random_device draw, so concurrent or leftover runs do not share a
    // file; the file is written in binary so the CRLF line ends stay as written.
    explicit SettingsFiles(Content content) {
        std::random_device entropy;
        folder_ = fs::temp_directory_path() / ("tramlix_ini_bench_" + std::to_string(entropy()));
        fs::create_directories(folder_);
        const std::string bytes = Make(content);
        file_ = folder_ / "MivraComm.ini";
        std::ofstream(file_, std::ios::binary) << bytes;
        // Kept for SetBytesProcessed, so rates count the whole file.
        size_ = bytes.size();
    }
    ~SettingsFiles() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // A copy would remove the same folder a second time.
    SettingsFiles(const SettingsFiles&) = delete;
    SettingsFiles& operator=(const SettingsFiles&) = delete;

    const fs::path& path() const { return file_; }
    std::size_t size() const { return size_; }

private:
    fs::path folder_;
    fs::path file_;
    std::size_t size_ = 0;
};

// One file per layout, made on its first request and kept in the static map until exit, so the 50
// MiB files are written once and shared by every benchmark of that layout.
const SettingsFiles& FilesOf(Content content) {
    static std::map<Content, std::unique_ptr<SettingsFiles>> made;
    auto& files = made[content];
    if (!files) files = std::make_unique<SettingsFiles>(content);
    return *files;
}

void BM_StartupLookups(benchmark::State& state, Content content) {
    const SettingsFiles& files = FilesOf(content);
    // Checked once before timing; a file that does not give back "9600" marks the benchmark as
    // skipped.
    if (tramlix::GetPrivateProfileString("MivraComm", "par4", "", files.path()) != "9600")
        state.SkipWithError("the settings do not read back");
    for (auto _ : state) {
        // Every iteration opens a fresh snapshot and then answers all 32 keys from it, repeats
        // included, as one start-up does.
        tramlix::ProfileSnapshot snapshot(files.path());
        for (std::string_view key : kStartupKeys)
            benchmark::DoNotOptimize(snapshot.GetString("MivraComm", key, ""));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
    state.counters["lookups"] = static_cast<double>(kStartupKeys.size());
}

void BM_OneLookup(benchmark::State& state, Content content) {
    const SettingsFiles& files = FilesOf(content);
    // No snapshot here: each iteration is a single GetPrivateProfileString call on the path.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tramlix::GetPrivateProfileString("MivraComm", "par4", "", files.path()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
}

// BENCHMARK_CAPTURE appends the second argument to the benchmark's name and passes the Content
// value to the function.
BENCHMARK_CAPTURE(BM_StartupLookups, normal_file, Content::Normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookups, keys_then_50MB_garbage, Content::KeysThenGarbage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookups, garbage_50MB_then_keys, Content::GarbageThenKeys)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookups, keys_then_50MB_headerless_garbage,
                  Content::KeysThenHeaderlessGarbage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookups, one_10MB_line_then_keys, Content::LongLineThenKeys)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneLookup, keys_then_50MB_garbage, Content::KeysThenGarbage)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The stock Google Benchmark main, with no Qt application object, since nothing here uses Qt.
BENCHMARK_MAIN();
