// Results and status texts of any size, and Copy and Paste of a big display, in
// the real window. Each case times the handler (the tool's click until it
// returns) and then a repaint of the whole window: together they are how long
// the window keeps the user waiting. Counters: handler_ms, paint_ms, total_ms,
// and text_MiB, the size of what the handler wrote; memory: before_MiB, the
// process before the handler's first run, peak_above_MiB, the most it rose
// above that during a handler and its repaint, kept_above_MiB, what it still
// held above it afterwards.
//
//   workbench_results_bench [--scale=0.25]   (also TRAMLIX_BENCH_SCALE)
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "bench/bench_window.h"
#include "conversions/conversions.h"

namespace {

double g_scale = 1.0;

std::size_t Scaled(double mib) { return static_cast<std::size_t>(mib * bench::kMiB * g_scale); }

std::string Repeat(std::size_t size, const std::function<char(std::mt19937&)>& next) {
    std::mt19937 random(5);
    std::string text(size, '\0');
    for (char& c : text) c = next(random);
    return text;
}

std::string PackedHex(std::size_t size) {
    return Repeat(size, [](std::mt19937& r) { return "0123456789ABCDEF"[r() % 16]; });
}

std::string SpacedHex(std::size_t size) {
    std::size_t i = 0;
    return Repeat(size, [&i](std::mt19937& r) {
        return i++ % 3 == 0 ? ' ' : "0123456789ABCDEF"[r() % 16];
    });
}

// Printable text with line breaks and some bytes of the upper half.
std::string Text(std::size_t size) {
    return Repeat(size, [](std::mt19937& r) {
        const unsigned v = r() % 100;
        return v < 3 ? '\n' : v < 5 ? static_cast<char>(0xC0 + r() % 64) : static_cast<char>(' ' + r() % 95);
    });
}

// The display holds `text`, all of it selected (or the caret at `caret`).
struct Case {
    std::string text;
    bool selectAll = true;
    std::size_t caret = 0;
    std::function<void(bench::BenchWindow&)> setUp = nullptr;
    std::function<void(bench::BenchWindow&)> act = nullptr;
    std::function<std::size_t(bench::BenchWindow&)> written = nullptr;
};

void Run(benchmark::State& state, Case c) {
    bench::BenchWindow window;
    if (c.setUp) c.setUp(window);
    double handler = 0, paint = 0, longest = 0, first = -1, peak = 0, kept = 0;
    std::size_t written = 0;
    for (auto _ : state) {
        window.pane().setText(c.text);
        window.pane().setSelStart(c.selectAll ? 0 : c.caret);
        if (c.selectAll) window.pane().setSelLength(c.text.size());
        window.pane().rowCount();  // the display laid out before the clock starts
        window.built.window().repaint();
        const double before = bench::ResetPeak();
        if (first < 0) first = before;
        QElapsedTimer clock;
        clock.start();
        c.act(window);
        const double handled = clock.nsecsElapsed() / 1e6;
        window.built.window().repaint();
        const double total = clock.nsecsElapsed() / 1e6;
        peak = std::max(peak, bench::PeakMiB() - before);
        kept = std::max(kept, bench::StatusMiB("VmRSS:") - before);
        handler += handled;
        paint += total - handled;
        longest = std::max(longest, total);
        state.SetIterationTime(total / 1e3);
        written = c.written(window);
        window.logic.wc.LBLMSGBOX.setCaption("");
        window.logic.c.CNTStatus.setCaption("");
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["handler_ms"] = handler / n;
    state.counters["paint_ms"] = paint / n;
    state.counters["total_ms"] = (handler + paint) / n;
    state.counters["longest_ms"] = longest;
    state.counters["text_MiB"] = static_cast<double>(written) / bench::kMiB;
    state.counters["before_MiB"] = first;
    state.counters["peak_above_MiB"] = peak;
    state.counters["kept_above_MiB"] = kept;
}

std::size_t ResultSize(bench::BenchWindow& w) { return w.logic.wc.LBLMSGBOX.caption().size(); }
std::size_t StatusSize(bench::BenchWindow& w) { return w.logic.c.CNTStatus.caption().size(); }
std::size_t PaneSize(bench::BenchWindow& w) { return w.logic.c.TxtDisp2.text().size(); }

void BM_TransAsciiPacked64MiB(benchmark::State& state) {
    Run(state, {.text = PackedHex(Scaled(64)),
                .act = [](bench::BenchWindow& w) { w.choose("TransAscii"); },
                .written = ResultSize});
}

void BM_TransAsciiSpaced64MiB(benchmark::State& state) {
    Run(state, {.text = SpacedHex(Scaled(64)),
                .act = [](bench::BenchWindow& w) { w.choose("TransAscii"); },
                .written = ResultSize});
}

// The ceiling of TransHex: the same conversion a piece at a time into fresh
// memory of the result's size, without the window.
void BM_TransHexCeiling64MiB(benchmark::State& state) {
    const std::string text = Text(Scaled(64));
    std::size_t written = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::string result;
        result.reserve(3 * text.size());
        for (std::size_t at = 0; at < text.size(); at += 65536)
            result += tramlix::Hexconvert(std::string_view(text).substr(at, 65536));
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        written = result.size();
    }
    state.counters["text_MiB"] = static_cast<double>(written) / bench::kMiB;
}

void BM_TransHex64MiB(benchmark::State& state) {
    Run(state, {.text = Text(Scaled(64)),
                .act = [](bench::BenchWindow& w) { w.choose("TransHex"); },
                .written = ResultSize});
}

// A click in one word of 16 MiB: its hex (48 MiB) or its bytes into the status line.
void BM_ClickWord16MiB(benchmark::State& state) {
    const bool hex = state.range(0) == 1;
    state.SetLabel(hex ? "hex format" : "plain format");
    Run(state, {.text = PackedHex(Scaled(16)),
                .selectAll = false,
                .caret = Scaled(8),
                .setUp = [hex](bench::BenchWindow& w) { w.logic.c.RecVHexA.setChecked(hex); },
                .act = [](bench::BenchWindow& w) { w.logic.c.TxtDisp2.events.Click(); },
                .written = StatusSize});
}

void BM_Copy64MiB(benchmark::State& state) {
    Run(state, {.text = Text(Scaled(64)),
                .act = [](bench::BenchWindow& w) { w.choose("mnuTxtCopy"); },
                .written = PaneSize});
}

// The clipboard holds 64 MiB of text; Paste replaces the display with it.
void BM_Paste64MiB(benchmark::State& state) {
    const std::string text = Text(Scaled(64));
    Run(state, {.text = "before",
                .setUp = [&text](bench::BenchWindow& w) { w.real.clipboard.SetText(text); },
                .act = [](bench::BenchWindow& w) { w.choose("mnuPaste"); },
                .written = PaneSize});
}

}  // namespace

BENCHMARK(BM_TransAsciiPacked64MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TransAsciiSpaced64MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TransHexCeiling64MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TransHex64MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ClickWord16MiB)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Copy64MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Paste64MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    g_scale = bench::Scale(argc, argv);
    return bench::RunBenchmarks(argc, argv);
}
