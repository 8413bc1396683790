// The hex view in the real program (offscreen): a file of random bytes from the
// load command to its dump painted in the pane, against `xxd` on the same file
// in the same run; the process's peak memory over the load; what a yield to the
// message loop costs; how long the window goes unanswered during a load; how
// soon Abort takes effect; what the first bytes appended after the load cost. Then "Save As File" of a large display against a
// plain write of the same bytes to the same folder.
//
//   hex_view_bench [--mib=100] [--save-mib=256]
//
// Targets: at least twice as fast as xxd; peak memory no more than the dump's
// size plus 64 MiB above what the program held before; yields of microseconds;
// the window answers within 100 ms; Abort seen within one block; the save at
// the speed of the plain write. Both writes end with fsync.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_main.h"
#include "bench/process_memory.h"
#include "qt/display_pane/display_pane_widget.h"
#include "qt/kit/kit_button.h"
#include "qt/services/message_loop_qt.h"
#include "qt/window/application.h"
#include "workspace/save_print.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kMiB = std::size_t{1} << 20;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A big text given up is freed on a thread of its own: the figures of a run
// start once its memory has stopped falling.
void AwaitFreedMemory() {
    double rss = bench::StatusMiB("VmRSS:");
    for (int i = 0; i < 500; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const double now = bench::StatusMiB("VmRSS:");
        if (now >= rss) return;
        rss = now;
    }
}


std::string WriteRandomFile(const std::string& path, std::size_t bytes) {
    std::mt19937_64 random(12345);
    std::vector<std::uint64_t> block(kMiB / 8);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t done = 0; done < bytes; done += kMiB) {
        for (auto& word : block) word = random();
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(kMiB));
    }
    return path;
}

double TimeXxd(const std::string& path) {
    double best = 1e9;
    for (int run = 0; run < 2; ++run) {
        const auto start = Clock::now();
        if (std::system(("xxd '" + path + "' > /dev/null").c_str()) != 0) return 0;
        best = std::min(best, Seconds(start));
    }
    return best;
}

double TimeYields() {
    tramlix::qt::MessageLoopQt loop;
    constexpr int kCalls = 1'000'000;
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) loop.DoEvents();
    return Seconds(start) / kCalls * 1e9;
}

double TimeProcessEvents() {
    constexpr int kCalls = 20'000;
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) QCoreApplication::processEvents();
    return Seconds(start) / kCalls * 1e6;
}

// Plain write(2) of the bytes in 8 MiB pieces: the folder's own speed.
double TimePlainWrite(const std::string& path, std::string_view bytes) {
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::size_t at = 0; at < bytes.size(); at += 8 * kMiB)
        if (::write(fd, bytes.data() + at, std::min(8 * kMiB, bytes.size() - at)) < 0) break;
    ::fsync(fd);
    ::close(fd);
    return Seconds(start);
}

double TimeSave(const std::string& path, std::string_view bytes) {
    std::remove(path.c_str());
    const auto start = Clock::now();
    tramlix::WriteToTextFile(path, bytes);
    const int fd = ::open(path.c_str(), O_WRONLY);
    ::fsync(fd);
    ::close(fd);
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    bench::OffscreenByDefault();
    QApplication app(argc, argv);
    const auto mib = static_cast<std::size_t>(bench::NumberOption(argc, argv, "mib", 100));
    const auto saveMib = static_cast<std::size_t>(bench::NumberOption(argc, argv, "save-mib", 256));

    QTemporaryDir folder;
    const std::string file = WriteRandomFile(folder.filePath("random.bin").toStdString(), mib * kMiB);
    const double xxd = TimeXxd(file);

    // The program, started and shown, its start-up messages answered.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) box->accept();
    });
    answer.start(5);
    tramlix::qt::Application program(folder.path().toStdString());
    program.start();
    answer.stop();
    program.window().window().show();
    QCoreApplication::processEvents();
    auto& pane = program.window().find<tramlix::qt::DisplayPaneWidget>("TxtDisp2");
    tramlix::ZarUdovAduduzi& w = program.logic();

    // How long the window goes unanswered: the lateness of a 10 ms heartbeat.
    Clock::time_point lastBeat = Clock::now();
    double worstGapMs = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        worstGapMs = std::max(worstGapMs, Seconds(lastBeat) * 1000);
        lastBeat = Clock::now();
    });

    double best = 1e9, worstGap = 0, worstDuringLoad = 0;
    std::size_t dumpSize = 0;
    double peakAbove = 0, rssBefore = 0;  // MiB
    for (int run = 0; run < 3; ++run) {
        w.c.TxtDisp2.setText("");  // the last run's dump goes first
        QCoreApplication::processEvents();
        AwaitFreedMemory();
        rssBefore = bench::StatusMiB("VmRSS:");
        bench::ResetPeak();
        heartbeat.start(10);
        lastBeat = Clock::now();
        worstGapMs = 0;
        const auto start = Clock::now();
        // The command after its dialog: font, empty text, the load.
        w.c.TxtDisp2.setSelFontSize(12);
        w.c.TxtDisp2.setFitColumns(69);
        w.c.TxtDisp2.setFontName("Courier New");
        w.c.TxtDisp2.setText("");
        w.LoadFileHexView(file);
        w.HexViewShown();
        const double loaded = Seconds(start);
        worstDuringLoad = std::max(worstDuringLoad, worstGapMs);
        while (pane.layingOut()) QCoreApplication::processEvents();  // laid out between turns
        const double laidOut = Seconds(start);
        pane.viewport()->repaint();  // and painted
        best = std::min(best, Seconds(start));
        QCoreApplication::processEvents();  // a heartbeat held up by the layout counts too
        std::printf("  run %d: loaded %.3f s, laid out %.3f s, painted %.3f s, %zu rows\n", run + 1, loaded,
                    laidOut, Seconds(start), pane.rowCount());
        heartbeat.stop();
        worstGap = std::max(worstGap, worstGapMs);
        dumpSize = w.c.TxtDisp2.text().size();
        peakAbove = std::max(peakAbove, bench::PeakMiB() - rssBefore);
    }
    const double gapMs = worstGap;

    // The receive path's first bytes after the load: the dump takes them as they are.
    const auto appendStart = Clock::now();
    w.c.TxtDisp2.append("after the load\r\n");
    w.c.TxtDisp2.setSelStart(w.c.TxtDisp2.text().size());
    QCoreApplication::processEvents();
    const double firstAppendMs = Seconds(appendStart) * 1000;

    // Abort: clicked at some block, seen how many blocks later.
    std::int32_t clickedAt = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        auto& f = w.frmProgress.c;
        if (clickedAt || !program.progressWindow().visible() || f.prgProgress.value() < 1000) return;
        clickedAt = f.prgProgress.value();
        program.progressWindow().built().find<tramlix::qt::KitButton>("cmdStop").click();
    });
    clicker.start(1);
    w.LoadFileHexView(file);
    clicker.stop();
    const auto blocksShown = static_cast<std::int64_t>(w.c.TxtDisp2.text().size() / (64 * 71));

    const double yieldNs = TimeYields();
    const double processUs = TimeProcessEvents();

    std::printf("hex view of %zu MiB of random bytes (dump %.1f MiB):\n", mib, dumpSize / double(kMiB));
    std::printf("  xxd                     %8.3f s\n", xxd);
    std::printf("  Tramlix, shown          %8.3f s   (%.2fx as fast as xxd; target >= 2x)\n", best, xxd / best);
    std::printf("  peak memory above start %8.1f MiB (dump %.1f MiB + %.1f MiB; target <= dump + 64)\n",
                peakAbove, dumpSize / double(kMiB), peakAbove - dumpSize / double(kMiB));
    std::printf("  peak memory of process  %8.1f MiB\n", bench::PeakMiB());
    std::printf("  a yield                 %8.1f ns (events run every %lld us: %.1f us each)\n", yieldNs,
                static_cast<long long>(tramlix::qt::MessageLoopQt::kSlice.count()), processUs);
    std::printf("  window unanswered       %8.1f ms at most during the load (10 ms heartbeat; target <= 100)\n",
                worstDuringLoad);
    std::printf("                          %8.1f ms at most with the layout of the dump after it\n", gapMs);
    std::printf("  first append after it   %8.2f ms\n", firstAppendMs);
    std::printf("  Abort clicked at block %d, dump holds %lld blocks (seen within %lld block)\n", clickedAt,
                static_cast<long long>(blocksShown), static_cast<long long>(blocksShown - clickedAt));

    // Save As File of a large display: the text handed over as it is.
    w.c.TxtDisp2.setText(std::string(saveMib * kMiB, 'x'));
    const std::string saved = folder.filePath("saved.txt").toStdString();
    const std::string plain = folder.filePath("plain.txt").toStdString();
    double plainS = 1e9, saveS = 1e9;
    for (int run = 0; run < 2; ++run) {
        plainS = std::min(plainS, TimePlainWrite(plain, w.c.TxtDisp2.text()));
        std::remove(plain.c_str());
        saveS = std::min(saveS, TimeSave(saved, w.c.TxtDisp2.text()));
        std::remove(saved.c_str());
    }
    std::printf("save of a %zu MiB display: %.3f s (%.0f MiB/s); plain write %.3f s (%.0f MiB/s)\n", saveMib,
                saveS, saveMib / saveS, plainS, saveMib / plainS);
    return 0;
}
