// The settings lookups of one start-up (the window's settings, then port A's opening)
// on a normal settings file and on broken ones. "Cold" is a start-up: the file is new
// to the process, so it is read and parsed once. "Warm" is the same lookups on an
// unchanged file.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "platform/ini_cache.h"
#include "platform/ini_file.h"

namespace {

namespace fs = std::filesystem;

// ReadStartupSettings, then START.
constexpr std::array<std::string_view, 32> kStartupKeys = {
    "par2", "par22", "par1", "par21", "par3", "par23", "par0", "par20", "par5", "par4", "par25",
    "par24", "SendHexA", "SendHexB", "RecVHexA", "RecVHexB", "LineMonitor", "EnableLineNo",
    "RecVHexAscA", "RecVHexAscB", "DualPort", "EnableCRCL", "DataLogMode",
    "par4", "par3", "par2", "par1", "par0", "par5", "InBuff", "OutBuff", "par4"};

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
    std::string bytes = Garbage(size);
    for (char& c : bytes)
        if (c == '[') c = '{';
    return bytes;
}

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
        case Content::KeysThenGarbage: return NormalSettings() + Garbage(std::size_t{50} << 20);
        case Content::GarbageThenKeys:
            return Garbage(std::size_t{50} << 20) + "\r\n" + NormalSettings();
        case Content::KeysThenHeaderlessGarbage:
            return NormalSettings() + HeaderlessGarbage(std::size_t{50} << 20);
        case Content::LongLineThenKeys:
            return std::string(std::size_t{10} << 20, 'x') + "\r\n" + NormalSettings();
    }
    return {};
}

// Two settings files that differ in their first line. Looking up in each in turn makes
// every start-up read and parse its file anew. Like a settings file that has been there
// a while, they are left until lookups trust their identity (a few seconds).
class SettingsFiles {
public:
    explicit SettingsFiles(Content content) {
        std::random_device entropy;
        folder_ = fs::temp_directory_path() / ("tramlix_ini_bench_" + std::to_string(entropy()));
        fs::create_directories(folder_);
        const std::string bytes = Make(content);
        for (int i = 0; i < 2; ++i) {
            files_[i] = folder_ / ("MivraComm" + std::to_string(i) + ".ini");
            std::ofstream(files_[i], std::ios::binary) << "; " << i << "\r\n" << bytes;
        }
        size_ = bytes.size();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!settled() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~SettingsFiles() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    SettingsFiles(const SettingsFiles&) = delete;
    SettingsFiles& operator=(const SettingsFiles&) = delete;

    bool settled() const {
        for (const fs::path& file : files_) {
            const auto identity = tramlix::ini_detail::IdentityOf(file);
            if (!identity || !tramlix::ini_detail::Settled(*identity)) return false;
        }
        return true;
    }
    const fs::path& path(std::int64_t i) const { return files_[i % 2]; }
    std::size_t size() const { return size_; }

private:
    fs::path folder_;
    fs::path files_[2];
    std::size_t size_ = 0;
};

// Made once for all runs of the benchmarks: they take seconds to settle.
const SettingsFiles& FilesOf(Content content) {
    static std::map<Content, std::unique_ptr<SettingsFiles>> made;
    auto& files = made[content];
    if (!files) files = std::make_unique<SettingsFiles>(content);
    return *files;
}

void Lookups(const fs::path& file) {
    for (std::string_view key : kStartupKeys)
        benchmark::DoNotOptimize(tramlix::GetPrivateProfileString("MivraComm", key, "", file));
}

void BM_StartupLookupsCold(benchmark::State& state, Content content) {
    const SettingsFiles& files = FilesOf(content);
    if (!files.settled()) state.SkipWithError("the files do not settle");
    for (int i = 0; i < 2; ++i)
        if (tramlix::GetPrivateProfileString("MivraComm", "par4", "", files.path(i)) != "9600")
            state.SkipWithError("the settings do not read back");
    std::int64_t turn = 0;
    for (auto _ : state) Lookups(files.path(++turn));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
    state.counters["lookups"] = static_cast<double>(kStartupKeys.size());
}

void BM_StartupLookupsWarm(benchmark::State& state, Content content) {
    const SettingsFiles& files = FilesOf(content);
    if (!files.settled()) state.SkipWithError("the files do not settle");
    Lookups(files.path(0));
    for (auto _ : state) Lookups(files.path(0));
    state.counters["lookups"] = static_cast<double>(kStartupKeys.size());
}

BENCHMARK_CAPTURE(BM_StartupLookupsCold, normal_file, Content::Normal)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookupsCold, keys_then_50MB_garbage, Content::KeysThenGarbage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookupsCold, garbage_50MB_then_keys, Content::GarbageThenKeys)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookupsCold, keys_then_50MB_headerless_garbage,
                  Content::KeysThenHeaderlessGarbage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookupsCold, one_10MB_line_then_keys, Content::LongLineThenKeys)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLookupsWarm, normal_file, Content::Normal)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StartupLookupsWarm, keys_then_50MB_garbage, Content::KeysThenGarbage)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
