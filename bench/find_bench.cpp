// The backward find on a 256 MiB display without a hit, against
// `grep -c -i -F` on the same bytes in a file (C locale, warm page cache), in
// the same run; a hit near the caret; and a click on a word of that display.
// Counters: find_ms and grep_ms (grep's time less that of a grep on an empty
// file: the process start), ratio = find_ms / grep_ms, and peak_MiB: how much
// the process's peak memory grew while the find ran.
//
//   find_bench [--scale=0.25]   (also TRAMLIX_BENCH_SCALE; 1 = 256 MiB)
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#include "bench/bench_window.h"
#include "workspace/find_last_before.h"

namespace {

double g_scale = 1.0;

// Searched for and never present.
const std::vector<std::string> kAbsent = {"Hit 'ENTER' To Search", "timeout", "NAK", "~"};

// Serial traffic as a monitor shows it: hex dumps of received bytes between
// headers, and lines of text; no tilde, no "nak", no "timeout" in any case.
std::string Traffic(std::size_t size) {
    static const char* const kLines[] = {
        "[PORT A Received]   \r\n", "[PORT B Sent]   \r\nAT+CSQ\r\n", "OK\r\n",
        "+CSQ: 21,99\r\n", "temperature=23.5 humidity=41 status=ready\r\n",
        "ACK 0x1F seq=0042 len=16\r\n", "  [  System MSG Port A  ]  Framing Error\r\n"};
    static const char kHex[] = "0123456789ABCDEF";
    std::mt19937 random(11);
    std::string text;
    text.reserve(size + 4096);
    while (text.size() < size) {
        if (random() % 3 == 0) {
            for (int i = 0, n = 16 + static_cast<int>(random() % 48); i < n; ++i) {
                const unsigned byte = random() & 0xFF;
                text += ' ';
                text += kHex[byte >> 4];
                text += kHex[byte & 15];
            }
            text += "\r\n";
        } else {
            text += kLines[random() % std::size(kLines)];
        }
    }
    text.resize(size);
    return text;
}

struct Display {
    bench::BenchWindow window;
    std::string file;
    std::size_t size = 0;
};

Display& Shared() {
    static Display* display = [] {
        auto* d = new Display;
        d->size = static_cast<std::size_t>(256 * bench::kMiB * g_scale);
        std::string text = Traffic(d->size);
        d->file = d->window.folder.filePath("display.txt").toStdString();
        std::ofstream(d->file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        std::ofstream(d->window.folder.filePath("empty.txt").toStdString());
        d->window.pane().setText(std::move(text));  // adopted, not copied
        d->window.pane().rowCount();                // laid out before any timing
        return d;
    }();
    return *display;
}

// Milliseconds of one `grep -c -i -F pattern file`; its count must be `expected`.
double GrepMs(const std::string& pattern, const std::string& file, const char* expected) {
    QProcess grep;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    grep.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    grep.start("grep", {"-c", "-i", "-F", QString::fromStdString(pattern), QString::fromStdString(file)});
    grep.waitForFinished(-1);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (grep.readAllStandardOutput().trimmed() != expected)
        std::fprintf(stderr, "grep did not count %s for \"%s\"\n", expected, pattern.c_str());
    return ms;
}

void BM_FindNoHitVsGrep(benchmark::State& state) {
    Display& d = Shared();
    const std::string& pattern = kAbsent[static_cast<std::size_t>(state.range(0))];
    state.SetLabel("\"" + pattern + "\"");
    tramlix::ZarUdovAduduzi& w = d.window.logic;
    w.wc.TxtSearch.setText(pattern);
    const std::string empty = d.window.folder.filePath("empty.txt").toStdString();
    GrepMs(pattern, d.file, "0");  // the file in the page cache
    double findMs = 0, grepMs = 0, peak = 0;
    for (auto _ : state) {
        w.c.TxtDisp2.setSelStart(d.size);
        const int beeps = d.window.dialogs.beeps;
        const double base = bench::ResetPeak();
        QElapsedTimer clock;
        clock.start();
        w.cmdFindLast_Click();
        const double ms = clock.nsecsElapsed() / 1e6;
        peak = std::max(peak, bench::PeakMiB() - base);
        if (d.window.dialogs.beeps != beeps + 1) state.SkipWithError("found what is not there");
        state.SetIterationTime(ms / 1e3);
        findMs += ms;
        grepMs += GrepMs(pattern, d.file, "0") - GrepMs(pattern, empty, "0");
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["find_ms"] = findMs / n;
    state.counters["grep_ms"] = grepMs / n;
    state.counters["ratio"] = findMs / grepMs;
    state.counters["peak_MiB"] = peak;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.size));
}

// An occurrence 1 KiB before the caret, in the middle of the display.
void BM_FindHitNearTheCaret(benchmark::State& state) {
    Display& d = Shared();
    tramlix::ZarUdovAduduzi& w = d.window.logic;
    w.wc.TxtSearch.setText("status=ready");
    const std::string_view text = w.c.TxtDisp2.text();
    const std::size_t hit = text.rfind("status=ready", d.size / 2);
    for (auto _ : state) {
        w.c.TxtDisp2.setSelStart(hit + 1024);
        QElapsedTimer clock;
        clock.start();
        w.cmdFindLast_Click();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (w.c.TxtDisp2.selStart() < hit) state.SkipWithError("missed the occurrence");
    }
}

// A click in a word in the middle of the display; the status line shows its hex.
void BM_ClickAWord(benchmark::State& state) {
    Display& d = Shared();
    tramlix::ZarUdovAduduzi& w = d.window.logic;
    const std::size_t word = w.c.TxtDisp2.text().find("humidity", d.size / 2);
    double peak = 0;
    for (auto _ : state) {
        w.c.TxtDisp2.setSelStart(word + 3);
        const double base = bench::ResetPeak();
        QElapsedTimer clock;
        clock.start();
        w.c.TxtDisp2.events.Click();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        peak = std::max(peak, bench::PeakMiB() - base);
    }
    if (!w.c.CNTStatus.caption().ends_with(" 68 75 6D 69 64 69 74 79"))
        state.SkipWithError("the status line does not show the word");
    state.counters["peak_MiB"] = peak;
}

}  // namespace

BENCHMARK(BM_FindNoHitVsGrep)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FindHitNearTheCaret)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ClickAWord)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

int main(int argc, char** argv) {
    g_scale = bench::Scale(argc, argv);
    return bench::RunBenchmarks(argc, argv);
}
