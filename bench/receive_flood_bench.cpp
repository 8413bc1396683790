// The real main window, offscreen, with the receive log on, under a pseudo-terminal
// flood into Port A in each receive display format, against the ceiling: plain
// read() calls draining the same kind of line in the same process; a bare
// QSerialPort reader stands beside it. Each format runs in a child process of
// its own, so that its peak memory (VmHWM) is its own.
//
//   receive_flood_bench [--mib=64] [--runs=3] [--format=plain|hex|hexchars]
// The size (also TRAMLIX_BENCH_MIB) is what the far end writes, in MiB.
// For a profile of the window alone (no readers, no check afterwards):
//   perf record -g receive_flood_bench --child --window-only --format=hex
// QT_QPA_PLATFORM=xcb (with DISPLAY) runs the window on a real X server.
//
// Targets: the window takes a plain flood at no less than half the read()
// drain's rate and a hex flood at no less than 30% of it; its peak memory stays
// within twice the pane's text plus 64 MiB; the event loop is never blocked for
// more than 100 ms (a 10 ms heartbeat's worst lateness).
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_main.h"
#include "bench/process_memory.h"
#include "qt/window/window_builder.h"
#include "tests/qt/pty_pair.h"
#include "tests/qt/real_window.h"

namespace {

using tramlix::test::PtyPair;

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kChunk = 64 * 1024;
constexpr int kHeartbeatMs = 10;
const char* const kFormats[] = {"plain", "hex", "hexchars"};

// Not periodic within 64 KiB and every byte value occurs, so a lost, repeated or
// reordered chunk shows in the check of the pane and the log.
char FloodByte(std::size_t i) {
    return static_cast<char>((i ^ (i >> 8) ^ (i >> 16) ^ (i >> 24)) & 0xFF);
}

// What the pane and the log hold for the flood's bytes [from, to).
void AppendShown(std::string& out, std::string_view format, std::size_t from, std::size_t to) {
    static const char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = from; i < to; ++i) {
        const auto byte = static_cast<unsigned char>(FloodByte(i));
        if (format == "plain") {
            out += static_cast<char>(byte);
            continue;
        }
        out += ' ';
        if (format == "hexchars" && byte >= 33 && byte <= 125) {
            out += static_cast<char>(byte);
        } else {
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
}

// Feeds `next` block by block the text shown for the whole flood; false at the first mismatch.
bool MatchesShown(std::string_view format, std::size_t total,
                  const std::function<bool(std::string_view expected)>& next) {
    std::string expected;
    for (std::size_t from = 0; from < total; from += kMiB) {
        expected.clear();
        AppendShown(expected, format, from, std::min(total, from + kMiB));
        if (!next(expected)) return false;
    }
    return true;
}

bool PaneMatches(std::string_view pane, std::string_view format, std::size_t total) {
    std::size_t at = 0;
    const bool same = MatchesShown(format, total, [&](std::string_view expected) {
        if (pane.substr(at, expected.size()) != expected) return false;
        at += expected.size();
        return true;
    });
    return same && at == pane.size();
}

bool LogMatches(const std::filesystem::path& log, std::string_view format, std::size_t total) {
    std::ifstream in(log, std::ios::binary);
    std::string read;
    const bool same = MatchesShown(format, total, [&](std::string_view expected) {
        read.resize(expected.size());
        in.read(read.data(), static_cast<std::streamsize>(read.size()));
        return in.gcount() == static_cast<std::streamsize>(read.size()) && read == expected;
    });
    return same && in.peek() == std::char_traits<char>::eof();
}


// Writes the flood to the pty's far end in blocking 64 KiB writes, on its own thread.
class Writer {
public:
    Writer(PtyPair& pty, std::size_t total) : thread_([&pty, total] { run(pty, total); }) {}
    ~Writer() { thread_.join(); }

private:
    static void run(PtyPair& pty, std::size_t total) {
        std::string chunk;
        for (std::size_t from = 0; from < total; from += kChunk) {
            const std::size_t to = std::min(total, from + kChunk);
            chunk.resize(to - from);
            for (std::size_t i = from; i < to; ++i) chunk[i - from] = FloodByte(i);
            pty.write(chunk);
        }
    }
    std::thread thread_;
};

// A 10 ms timer that notes the longest the event loop kept it waiting.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { beat(); });
        clock_.start();
        timer_.start(kHeartbeatMs);
    }
    // The worst lateness in ms, counting the wait from the last beat until now.
    double worstMs() {
        beat();
        return static_cast<double>(worst_) / 1e6;
    }

private:
    void beat() {
        const qint64 now = clock_.nsecsElapsed();
        worst_ = std::max(worst_, now - last_ - qint64{kHeartbeatMs} * 1'000'000);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 worst_ = 0;
};

struct Flood {
    double seconds = -1;  // negative when it did not finish
    double worstBlockMs = 0;
};

// Runs the event loop from the first byte written until `done` quits `loop`.
Flood RunFlood(PtyPair& pty, std::size_t total, QEventLoop& loop, const QElapsedTimer& clock,
               const std::function<bool()>& done) {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(static_cast<int>(std::max<std::size_t>(120, total / kMiB * 10) * 1000));
    Flood flood;
    {
        Heartbeat heartbeat;
        const qint64 start = clock.nsecsElapsed();
        Writer writer(pty, total);
        if (!done()) loop.exec();
        if (done()) flood.seconds = static_cast<double>(clock.nsecsElapsed() - start) / 1e9;
        flood.worstBlockMs = heartbeat.worstMs();
    }
    return flood;
}

// The ceiling: the slave end read by plain blocking read() calls as fast as
// they return, nothing else done with the bytes.
Flood ReadDrain(std::size_t total) {
    PtyPair pty;
    const int fd = ::open(pty.slavePath().c_str(), O_RDONLY | O_NOCTTY);
    if (fd < 0) return {};
    std::vector<char> buffer(kChunk);
    QElapsedTimer clock;
    clock.start();
    std::size_t received = 0;
    {
        Writer writer(pty, total);
        while (received < total) {
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            received += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    Flood flood;
    if (received >= total) flood.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return flood;
}

Flood BareDrain(std::size_t total) {
    PtyPair pty;
    QSerialPort port;
    port.setPortName(QString::fromStdString(pty.slavePath()));
    if (!port.open(QIODevice::ReadWrite)) return {};
    std::size_t received = 0;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&port, &QSerialPort::readyRead, [&] {
        received += static_cast<std::size_t>(port.readAll().size());
        if (received >= total) loop.quit();
    });
    return RunFlood(pty, total, loop, clock, [&] { return received >= total; });
}

// The program's window as it runs, on a pty linked as COM1.
struct Program {
    explicit Program(const std::string& device) {
        const std::filesystem::path path = folder.path().toStdString();
        tramlix::test::linkComPort(path, 1, device);
        std::ofstream(path / "MivraComm.ini", std::ios::binary)
            << "[MivraComm]\r\npar5=1\r\npar4=115200\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\n"
               "InBuff=2048\r\nOutBuff=2048\r\nDualPort=0\r\n";
        logic.Form_Load();
        built.window().show();
    }
    std::filesystem::path log() const { return logic.LogFile(); }

    QTemporaryDir folder;
    tramlix::test::RealWindow real{folder.path().toStdString()};
    tramlix::qt::BuiltWindow& built = real.built;
    tramlix::ZarUdovAduduzi& logic = real.logic;
};

struct WindowFlood {
    Flood flood;
    std::size_t events = 0;
    double longestEventMs = 0;
};

// Floods the window's Port A. The installed handler runs as it is, timed, and the
// loop ends with the event that brings the count to the total.
WindowFlood FloodWindow(Program& program, PtyPair& pty, std::size_t total) {
    auto& logic = program.logic;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    const auto all = static_cast<std::int64_t>(total);
    WindowFlood result;
    qint64 longest = 0;
    logic.portA().comm->setOnComm([&] {
        ++result.events;
        const qint64 start = clock.nsecsElapsed();
        logic.comm_OnComm();
        longest = std::max(longest, clock.nsecsElapsed() - start);
        if (logic.portA().RxCount >= all) loop.quit();
    });
    result.flood = RunFlood(pty, total, loop, clock, [&] { return logic.portA().RxCount >= all; });
    result.longestEventMs = static_cast<double>(longest) / 1e6;
    return result;
}

// One format in this process: prints key=value lines for the parent.
int RunChild(const std::string& format, std::size_t total, bool windowOnly) {
    const Flood drain = windowOnly ? Flood{} : ReadDrain(total);
    const Flood bare = windowOnly ? Flood{} : BareDrain(total);

    PtyPair pty;
    Program program(pty.slavePath());
    auto& logic = program.logic;
    if (!logic.portA().comm || !logic.portA().comm->portOpen() || !logic.state().LogFileNo.IsOpen()) {
        std::fprintf(stderr, "the window did not open COM1 or its receive log\n");
        return 1;
    }
    program.logic.c.RecVHexA.setChecked(format == "hex");
    program.logic.c.RecVHexAscA.setChecked(format == "hexchars");
    QApplication::processEvents();
    const double baseline = bench::StatusMiB("VmRSS:");
    const WindowFlood ours = FloodWindow(program, pty, total);
    const double peak = bench::StatusMiB("VmHWM:");

    const std::string_view pane = program.logic.c.TxtDisp2.text();
    const bool complete = !windowOnly && PaneMatches(pane, format, total) &&
                          LogMatches(program.log(), format, total);
    std::printf("drain_seconds=%f\n", drain.seconds);
    std::printf("bare_seconds=%f\nbare_block_ms=%f\nseconds=%f\nblock_ms=%f\n", bare.seconds,
                bare.worstBlockMs, ours.flood.seconds, ours.flood.worstBlockMs);
    std::printf("events=%zu\nlongest_event_ms=%f\n", ours.events, ours.longestEventMs);
    std::printf("pane_mib=%f\nbaseline_mib=%f\npeak_mib=%f\ncomplete=%d\n",
                static_cast<double>(pane.size()) / kMiB, baseline, peak, complete ? 1 : 0);
    return 0;
}

using Figures = std::map<std::string, double>;

// One child run of a format; empty when it failed.
Figures RunInChild(const std::string& format, std::size_t mib) {
    // Through the shell, which would be /proc/self/exe there.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "'" + self + "' --child --format=" + format + " --mib=" + std::to_string(mib);
    Figures figures;
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return figures;
    char line[256];
    while (std::fgets(line, sizeof line, child)) {
        const char* equals = std::strchr(line, '=');
        if (equals)
            figures[std::string(line, static_cast<std::size_t>(equals - line))] =
                std::atof(equals + 1);
    }
    if (::pclose(child) != 0 || figures["seconds"] <= 0 || figures["bare_seconds"] <= 0 ||
        figures["drain_seconds"] <= 0)
        figures.clear();
    return figures;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Largest(const std::vector<Figures>& runs, const std::string& key) {
    double largest = 0;
    for (const Figures& run : runs) largest = std::max(largest, run.at(key));
    return largest;
}

const char* Verdict(bool met) { return met ? "ok" : "MISS"; }

// Rates are the runs' medians; memory and blocks their worst.
void PrintFormat(const std::string& format, std::size_t mib, int runCount) {
    std::vector<Figures> runs;
    std::vector<double> drainRates, bareRates, rates, ratios, bareRatios;
    for (int i = 0; i < runCount; ++i) {
        Figures run = RunInChild(format, mib);
        if (run.empty()) {
            std::printf("%-9s the flood did not finish\n", format.c_str());
            return;
        }
        drainRates.push_back(static_cast<double>(mib) / run["drain_seconds"]);
        bareRates.push_back(static_cast<double>(mib) / run["bare_seconds"]);
        rates.push_back(static_cast<double>(mib) / run["seconds"]);
        ratios.push_back(rates.back() / drainRates.back());
        bareRatios.push_back(rates.back() / bareRates.back());
        runs.push_back(std::move(run));
    }
    bool complete = true;
    for (Figures& run : runs) complete = complete && run["complete"] == 1;
    const double ratio = Median(ratios);
    const double target = format == "plain" ? 0.5 : 0.3;
    const double pane = Largest(runs, "pane_mib");
    const double peak = Largest(runs, "peak_mib");
    const double bound = 2 * pane + 64;
    const double block = Largest(runs, "block_ms");
    std::printf("%-9s %6.1f %6.1f %6.1f %5.2f %5.2f %4.2f %-4s", format.c_str(),
                Median(drainRates), Median(bareRates), Median(rates), Median(bareRatios), ratio,
                target, Verdict(ratio >= target));
    std::printf(" %6.1f %5.1f %6.1f %6.1f %-4s", pane, Largest(runs, "baseline_mib"), peak, bound,
                Verdict(peak <= bound));
    std::printf(" %6.1f %6.1f %6.1f %-4s %s\n", Largest(runs, "bare_block_ms"), block,
                Largest(runs, "longest_event_ms"), Verdict(block <= 100),
                complete ? "complete" : "WRONG");
}

}  // namespace

int main(int argc, char** argv) {
    const auto mib = static_cast<std::size_t>(bench::NumberOption(argc, argv, "mib", 64, "TRAMLIX_BENCH_MIB"));
    const std::string only = bench::Option(argc, argv, "format");

    if (bench::HasFlag(argc, argv, "--child")) {
        bench::OffscreenByDefault();
        QApplication app(argc, argv);
        return RunChild(only, mib * kMiB, bench::HasFlag(argc, argv, "--window-only"));
    }

    const int runs = static_cast<int>(bench::NumberOption(argc, argv, "runs", 3));
    std::printf(
        "%zu MiB flooded into Port A through a pty, receive log on; %d runs of each format,\n"
        "rates and ratios their median, memory and blocks their worst. Rates in MiB/s of a\n"
        "read() drain, a bare QSerialPort reader (qsp) and the window (ours); ratio: ours to\n"
        "the drain. Memory in MiB (bound = 2 x pane text + 64), blocks in ms (a 10 ms\n"
        "heartbeat's worst lateness).\n\n",
        mib, runs);
    std::printf("%-9s %-47s %-32s %-25s %s\n", "", "rate of data taken", "peak memory",
                "event loop blocked", "");
    std::printf("%-9s %6s %6s %6s %5s %5s %4s %-4s %6s %5s %6s %6s %-4s %6s %6s %6s %-4s %s\n",
                "format", "drain", "qsp", "ours", "/qsp", "ratio", "goal", "", "pane", "base",
                "peak", "bound", "", "qsp", "ours", "event", "", "pane+log");
    for (const char* format : kFormats)
        if (only.empty() || only == format) PrintFormat(format, mib, runs);
    return 0;
}
