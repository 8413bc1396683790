// The display pane under a flood and a big hex view, against QPlainTextEdit.
// Each scenario runs in a process of its own so that its peak memory (VmHWM)
// is its own; the figure reported is the peak above the process's baseline
// (application and shown widget, before any text).
//
//   display_pane_bench [--scale=0.05] [--scenario=NAME]
// The scale (also TRAMLIX_BENCH_SCALE) shrinks every size; 1 is the full run:
// 256 MiB appended, a hex view of a 100 MiB file (about 444 MiB of text).
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "bench/bench_main.h"
#include "bench/process_memory.h"
#include "pane_model/text_buffer.h"
#include "qt/base/qstring_bytes.h"
#include "qt/display_pane/display_pane_widget.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr std::size_t kChunk = 4096;
constexpr double kPlainTextCapSeconds = 60;
// The pane's size on the main window, 10095 x 4755 twips at 96 dpi.
constexpr int kPaneWidth = 673;
constexpr int kPaneHeight = 317;

// Set by main from --scale or TRAMLIX_BENCH_SCALE before any scenario runs.
double g_scale = 1.0;


// At scale 0.05, Scaled(256) is 0.05 × 256 MiB = 12.8 MiB, truncated to 13421772 bytes.
std::size_t Scaled(double mib) { return static_cast<std::size_t>(mib * g_scale * kMiB); }

// Xorshift state with a fixed seed, so every process generates the same bytes; the byte returned
// is bits 24 to 31 of the state.
std::uint64_t g_random = 0x9E3779B97F4A7C15ull;
unsigned char RandomByte() {
    g_random ^= g_random << 13;
    g_random ^= g_random >> 7;
    g_random ^= g_random << 17;
    return static_cast<unsigned char>(g_random >> 24);
}

const char kHex[] = "0123456789abcdef";

// The listed byte values show as a dot; any other byte shows as itself.
char HexViewChar(unsigned char b) {
    const bool dot = b <= 32 || (b >= 127 && b <= 129) || (b >= 141 && b <= 144) || b == 157 ||
                     b == 158;
    return dot ? '.' : static_cast<char>(b);
}

// One hex view line of 16 bytes: 71 bytes with its CR LF.
void AppendDumpLine(std::string& out) {
    unsigned char bytes[16];
    for (unsigned char& b : bytes) b = RandomByte();
    for (unsigned char b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
        out += ' ';
    }
    out += "  |  ";
    for (unsigned char b : bytes) out += HexViewChar(b);
    out += "\r\n";
}

// Text to feed in 4 KiB chunks, cycled: hex pairs without line breaks, or dump lines.
std::string FeedText(bool lines) {
    std::string text;
    text.reserve(1 << 20);
    // Stops 80 short of 1 MiB, so the last addition (at most 71 bytes) stays within the reserved 1
    // MiB and the text is far longer than one chunk.
    while (text.size() < (1u << 20) - 80) {
        if (lines) {
            AppendDumpLine(text);
        } else {
            const unsigned char b = RandomByte();
            text += kHex[b >> 4];
            text += kHex[b & 15];
            text += ' ';
        }
    }
    return text;
}

struct Feed {
    std::string text;
    std::size_t at = 0;
    std::string_view next() {
        // Wraps to the start when a whole chunk no longer fits, so every chunk is exactly 4096
        // bytes and the text's short tail is never fed; the view is valid only while the Feed
        // lives.
        if (at + kChunk > text.size()) at = 0;
        const std::string_view chunk(text.data() + at, kChunk);
        at += kChunk;
        return chunk;
    }
};

void Report(const char* what, double mib, double seconds, double peak, const char* note) {
    // The rate is 0 when no time was measured, avoiding a division by zero.
    std::printf("%-34s %9.1f MiB %8.3f s %9.1f MiB/s  peak +%7.1f MiB  %s\n", what, mib, seconds,
                seconds > 0 ? mib / seconds : 0.0, peak, note);
    std::fflush(stdout);
}

void ReportTime(const char* what, double milliseconds) {
    std::printf("%-34s %9.2f ms\n", what, milliseconds);
    std::fflush(stdout);
}

// The receive path's pattern: append, caret to the end, back to the event loop.
void AppendToPane(bool lines, const char* name) {
    tramlix::qt::DisplayPaneWidget pane;
    pane.resize(kPaneWidth, kPaneHeight);
    pane.show();
    pane.setFontName("MS Sans Serif");
    QApplication::processEvents();
    Feed feed{FeedText(lines)};
    // Taken after the pane is shown and the feed is built, so the reported peak covers only the
    // appends.
    const double base = bench::PeakMiB();
    const std::size_t total = Scaled(256);
    QElapsedTimer clock;
    clock.start();
    // Counts whole chunks, so the amount appended is total rounded up to a multiple of 4096.
    for (std::size_t done = 0; done < total; done += kChunk) {
        pane.append(feed.next());
        // Caret to the end after each append, as the receive path does, before handing the turn
        // back to the event loop.
        pane.setSelStart(pane.text().size());
        QApplication::processEvents();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    char bound[80];
    // The bound printed is 200 MiB/s and twice the appended size plus 32 MiB: 544 MiB for 256 MiB
    // appended.
    std::snprintf(bound, sizeof bound, "(bound: %.0f MiB/s, peak +%.0f MiB)", 200.0,
                  2 * total / kMiB + 32);
    Report(name, total / kMiB, seconds, bench::PeakMiB() - base, bound);
}

void AppendToPlainText(bool lines, const char* name) {
    QPlainTextEdit edit;
    edit.resize(kPaneWidth, kPaneHeight);
    edit.setReadOnly(true);
    edit.show();
    QApplication::processEvents();
    Feed feed{FeedText(lines)};
    const double base = bench::PeakMiB();
    const std::size_t total = Scaled(256);
    QElapsedTimer clock;
    clock.start();
    std::size_t done = 0;
    // Stops at the 60 s cap as well, so the reported amount is what was appended, not the target.
    for (; done < total && clock.elapsed() < kPlainTextCapSeconds * 1000; done += kChunk) {
        QTextCursor cursor(edit.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(tramlix::qt::BytesToQString(feed.next()));
        edit.moveCursor(QTextCursor::End);
        QApplication::processEvents();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    Report(name, done / kMiB, seconds, bench::PeakMiB() - base,
           done < total ? "(stopped at the 60 s cap)" : "");
}

// grab renders the whole widget into a pixmap, so the time is one full paint.
double PaintMilliseconds(QWidget& widget) {
    QElapsedTimer clock;
    clock.start();
    const QPixmap shot = widget.grab();
    return clock.nsecsElapsed() / 1e6;
}

void HexView() {
    tramlix::qt::DisplayPaneWidget pane;
    pane.resize(kPaneWidth, kPaneHeight);
    pane.show();
    pane.setText("before the load\r\n");
    QApplication::processEvents();
    const double base = bench::PeakMiB();
    // Built as the loader builds it: in growable memory reserved to its size.
    const std::size_t lines = Scaled(100) / 16;
    tramlix::TextBuffer dump;
    dump.reserve(lines * 71);
    std::string piece;
    for (std::size_t i = 0; i < lines; ++i) {
        AppendDumpLine(piece);
        // Appended in pieces of at least 4096 bytes, plus the remainder after the last line.
        if (piece.size() >= 4096 || i + 1 == lines) {
            dump.append(piece);
            piece.clear();
        }
    }
    // The text's size is read before the buffer is moved into the pane.
    const double textMiB = dump.size() / kMiB;

    QElapsedTimer clock;
    clock.start();
    pane.setSelFontSize(12);
    pane.setFontName("Courier New");
    pane.setText(std::move(dump));
    // Laid out between the event loop's turns: the longest turn is how long
    // the window waits on the pane.
    double longestTurn = 0;
    QElapsedTimer turn;
    // Lays out across event loop turns; each turn is timed on its own, since the longest one is
    // how long the window stays unanswered.
    while (pane.layingOut()) {
        turn.start();
        QApplication::processEvents();
        longestTurn = std::max(longestTurn, turn.nsecsElapsed() / 1e6);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    const std::size_t rows = pane.rowCount();
    char bound[80];
    std::snprintf(bound, sizeof bound, "(bound: 1 s, peak +%.0f MiB; %zu rows)", 2 * textMiB + 32,
                  rows);
    Report("hex view: replace text", textMiB, seconds, bench::PeakMiB() - base, bound);
    ReportTime("hex view: longest event loop turn", longestTurn);

    QScrollBar* bar = pane.verticalScrollBar();
    // The first grab also fills the glyph cache, so the second one measures a paint with the cache
    // warm.
    ReportTime("hex view: first paint (glyph cache)", PaintMilliseconds(pane));
    ReportTime("hex view: paint the top", PaintMilliseconds(pane));
    clock.restart();
    pane.setSelStart(pane.text().size());
    QApplication::processEvents();  // the coalesced refresh brings the end into view
    while (bar->value() != bar->maximum()) QApplication::processEvents();
    const double toEnd = clock.nsecsElapsed() / 1e6;
    ReportTime("hex view: paint the end", PaintMilliseconds(pane));
    bar->setValue(bar->maximum() / 2);
    ReportTime("hex view: paint the middle", PaintMilliseconds(pane));
    // Scrolls to the top and paints it, so the timed jump to the end starts from a painted top.
    bar->setValue(0);
    pane.grab();
    clock.restart();
    bar->setValue(bar->maximum());
    const QPixmap shot = pane.grab();
    ReportTime("hex view: scroll top to end + paint", clock.nsecsElapsed() / 1e6);
    ReportTime("hex view: caret to end (event loop)", toEnd);
    clock.restart();
    pane.append("after the load\r\n");
    pane.setSelStart(pane.text().size());
    QApplication::processEvents();
    ReportTime("hex view: first append after it", clock.nsecsElapsed() / 1e6);
}

// Prints the absolute peak rather than a difference, the baseline the other scenarios subtract.
void Baseline() {
    tramlix::qt::DisplayPaneWidget pane;
    pane.resize(kPaneWidth, kPaneHeight);
    pane.show();
    QApplication::processEvents();
    std::printf("%-34s peak %7.1f MiB (application and an empty pane)\n", "baseline", bench::PeakMiB());
}

const std::map<std::string, std::function<void()>>& Scenarios() {
    // std::map orders by key, so the numeric prefixes set the order in which RunAll starts the
    // scenarios.
    static const std::map<std::string, std::function<void()>> all = {
        {"1-baseline", Baseline},
        {"2-pane-flat", [] { AppendToPane(false, "pane: append hex, no breaks"); }},
        {"3-pane-lines", [] { AppendToPane(true, "pane: append 71-byte lines"); }},
        {"4-hexview", HexView},
        {"5-plaintext-flat", [] { AppendToPlainText(false, "QPlainTextEdit: hex, no breaks"); }},
        {"6-plaintext-lines", [] { AppendToPlainText(true, "QPlainTextEdit: 71-byte lines"); }},
    };
    return all;
}

// Runs each scenario in a child process, one after the other.
int RunAll(int argc, char** argv) {
    // A core application suffices here: the parent shows no widget and only starts child
    // processes.
    QCoreApplication app(argc, argv);
    std::printf("display pane bench, scale %g (pane %dx%d px)\n", g_scale, kPaneWidth, kPaneHeight);
    std::fflush(stdout);
    int failures = 0;
    for (const auto& [name, run] : Scenarios()) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // Restarts this executable with one scenario and the same scale; ForwardedChannels sends
        // each child's output to this process's own.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromStdString("--scenario=" + name),
                     QStringLiteral("--scale=%1").arg(g_scale)});
        // No timeout: each child ends before the next starts, so the runs never share the machine
        // and each peak is a process's own.
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) ++failures;
    }
    // Exit 1 if any child crashed or returned non-zero, such as 2 for an unknown scenario.
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the branch, so the parent passes it on and each child computes the same sizes.
    g_scale = bench::Scale(argc, argv);
    const std::string scenario = bench::Option(argc, argv, "scenario");
    if (scenario.empty()) return RunAll(argc, argv);
    // Only a child shows widgets, so only a child is sent offscreen.
    bench::OffscreenByDefault();
    QApplication app(argc, argv);
    const auto found = Scenarios().find(scenario);
    if (found == Scenarios().end()) {
        std::fprintf(stderr, "no scenario %s\n", scenario.c_str());
        return 2;
    }
    found->second();
    return 0;
}
