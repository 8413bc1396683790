// A pseudo-terminal flood into the serial object, whose OnComm handler drains the
// input, against a bare QSerialPort reader on the same kind of line. A writer
// thread fills the far end with blocking writes; every byte is checked in order.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_main.h"
#include "qt/serial/serial_object_qt.h"
#include "tests/qt/pty_pair.h"

namespace {

constexpr std::size_t kFloodBytes = std::size_t{64} << 20;
constexpr int kGiveUpMilliseconds = 120000;

// Not periodic within 64 KiB, so a lost, repeated or reordered chunk shows.
const std::string& flood() {
    static const std::string bytes = [] {
        std::string b(kFloodBytes, '\0');
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = static_cast<char>((i ^ (i >> 8) ^ (i >> 16) ^ (i >> 24)) & 0xFF);
        return b;
    }();
    return bytes;
}

struct Verifier {
    std::size_t received = 0;
    bool inOrder = true;

    void take(const char* data, std::size_t size) {
        if (received + size > kFloodBytes ||
            std::memcmp(data, flood().data() + received, size) != 0)
            inOrder = false;
        received += size;
    }
    bool done() const { return received >= kFloodBytes || !inOrder; }
};

// Runs the event loop while a writer thread floods the pty's far end.
void runFlood(benchmark::State& state, tramlix::test::PtyPair& pty, QEventLoop& loop,
              const Verifier& verifier) {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(kGiveUpMilliseconds);
    std::thread writer([&pty] { pty.write(flood()); });
    if (!verifier.done()) loop.exec();
    state.PauseTiming();
    writer.join();
    if (!verifier.inOrder || verifier.received != kFloodBytes)
        state.SkipWithError("bytes lost, repeated or out of order");
}

void BM_BareQSerialPortReader(benchmark::State& state) {
    flood();
    for (auto _ : state) {
        state.PauseTiming();
        tramlix::test::PtyPair pty;
        QSerialPort port;
        port.setPortName(QString::fromStdString(pty.slavePath()));
        if (!port.open(QIODevice::ReadWrite)) {
            state.SkipWithError("cannot open the pty");
            break;
        }
        Verifier verifier;
        QEventLoop loop;
        QObject::connect(&port, &QSerialPort::readyRead, [&] {
            const QByteArray bytes = port.readAll();
            verifier.take(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (verifier.done()) loop.quit();
        });
        state.ResumeTiming();
        runFlood(state, pty, loop, verifier);
        port.close();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFloodBytes));
}

void BM_SerialObjectOnComm(benchmark::State& state) {
    flood();
    for (auto _ : state) {
        state.PauseTiming();
        tramlix::test::PtyPair pty;
        QTemporaryDir folder;
        tramlix::test::linkComPort(folder.path().toStdString(), 1, pty.slavePath());
        tramlix::qt::SerialObjectQt object(folder.path().toStdString());
        Verifier verifier;
        QEventLoop loop;
        object.setOnComm([&] {
            const std::string bytes = object.input();
            verifier.take(bytes.data(), bytes.size());
            if (verifier.done()) loop.quit();
        });
        object.setSettings("115200,n,8,1");
        object.setCommPort(1);
        object.setRThreshold(1);
        object.setInputMode(1);
        object.setPortOpen(true);
        object.setInBufferCount(0);
        state.ResumeTiming();
        runFlood(state, pty, loop, verifier);
        object.setPortOpen(false);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFloodBytes));
}

}  // namespace

BENCHMARK(BM_BareQSerialPortReader)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SerialObjectOnComm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The two readers take turns, so that a busy moment of the machine does not
// land on one of them only; the command line can override this.
int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv,
                                                  {"--benchmark_enable_random_interleaving=true",
                                                   "--benchmark_repetitions=6",
                                                   "--benchmark_report_aggregates_only=true"});
}
