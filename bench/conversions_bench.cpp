// Throughput of the conversions on 1 MiB of random bytes (bytes of input per second).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "conversions/conversions.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

// Built once on the first call and shared by every benchmark, from a generator with the fixed seed
// 7, so each run converts the same bytes.
const std::string& RandomMiB() {
    static const std::string bytes = [] {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string text(kMiB, '\0');
        for (char& c : text) c = static_cast<char>(byte(rng));
        return text;
    }();
    return bytes;
}

// Built once from the spaced hex text with its spaces removed, so its building is never inside a
// timed loop.
const std::string& PackedHexOfMiB() {
    static const std::string hex = tramlix::RemoveChar(tramlix::Hexconvert(RandomMiB()), " ");
    return hex;
}

template <typename Convert>
void Run(benchmark::State& state, const std::string& input, Convert convert) {
    // Each iteration converts the whole input, and DoNotOptimize keeps the result from being
    // discarded as unused.
    for (auto _ : state) {
        auto out = convert(input);
        benchmark::DoNotOptimize(out);
    }
    // The rate counts input bytes: BM_HexToChar reads 2 MiB per iteration and is credited 2 MiB,
    // though it yields about 1 MiB of bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(input.size()));
}

void BM_Hexconvert(benchmark::State& state) {
    Run(state, RandomMiB(), [](const std::string& s) { return tramlix::Hexconvert(s); });
}
void BM_HEXASCIIconvert(benchmark::State& state) {
    Run(state, RandomMiB(), [](const std::string& s) { return tramlix::HEXASCIIconvert(s); });
}
// Input is the 2 MiB of packed hex digits of 1 MiB of bytes.
void BM_HexToChar(benchmark::State& state) {
    Run(state, PackedHexOfMiB(), [](const std::string& s) { return tramlix::HexToChar(s); });
}
// Input is the 3 MiB of spaced hex text of 1 MiB of bytes.
void BM_RemoveChar(benchmark::State& state) {
    // Static, so the 3 MiB text (three characters per byte) is built once and outside the timed
    // loop.
    static const std::string spaced = tramlix::Hexconvert(RandomMiB());
    Run(state, spaced, [](const std::string& s) { return tramlix::RemoveChar(s, " "); });
}
void BM_GetBCC(benchmark::State& state) {
    Run(state, RandomMiB(), [](const std::string& s) { return tramlix::GetBCC(s, 2); });
}
void BM_CheckSum(benchmark::State& state) {
    Run(state, RandomMiB(), [](const std::string& s) { return tramlix::CheckSum(s); });
}

BENCHMARK(BM_Hexconvert);
BENCHMARK(BM_HEXASCIIconvert);
BENCHMARK(BM_HexToChar);
BENCHMARK(BM_RemoveChar);
BENCHMARK(BM_GetBCC);
BENCHMARK(BM_CheckSum);

}  // namespace

BENCHMARK_MAIN();
