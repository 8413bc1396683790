// The real window, offscreen, on two pseudo-terminal pairs: what the far ends
// write shows in the pane and the log, the line monitor bridges, and sends arrive.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <thread>

#include "workspace/zar_udov_aduduzi.h"
#include "tests/fakes/temp_folder.h"
#include "tests/qt/pty_pair.h"
#include "tests/qt/real_window.h"

namespace tramlix::test {
namespace {


// Reads a pty master on a thread of its own until `expected` bytes came or it is stopped.
class FarEndReader {
public:
    // The thread starts in the initializer list, and thread_ is declared after stop_, size_ and
    // bytes_, so those members are built before run() first touches them.
    FarEndReader(int fd, std::size_t expected)
        : thread_([this, fd, expected] { run(fd, expected); }) {}
    // Stops and joins the reader before the members go away; destroying a joinable std::thread
    // would end the program.
    ~FarEndReader() { take(); }
    // Reads the atomic copy, so a waiting test can watch progress without touching bytes_, which
    // the reader thread writes until take() joins it.
    std::size_t size() const { return size_.load(); }
    // Joins before returning bytes_, so the string is read only once the reader has stopped
    // writing it; a second call skips the join and returns the same bytes.
    std::string take() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return bytes_;
    }

private:
    void run(int fd, std::size_t expected) {
        char chunk[65536];
        // Stops once `expected` bytes are in; a last large read may leave bytes_ longer than
        // `expected`.
        while (!stop_ && bytes_.size() < expected) {
            pollfd poller{fd, POLLIN, 0};
            // The 20 ms poll timeout makes the loop see stop_ at least that often even when the
            // line is silent; a timeout or a poll error just goes round again.
            if (::poll(&poller, 1, 20) != 1) continue;
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            // End of file or a read error ends the thread early; size() then stays short and the
            // test's wait runs out.
            if (n <= 0) break;
            bytes_.append(chunk, static_cast<std::size_t>(n));
            size_ = bytes_.size();
        }
    }

    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> size_{0};
    std::string bytes_;
    std::thread thread_;
};

// The same seed always gives the same bytes, each drawn from `alphabet`, so both the writer and
// the check can rebuild the stream.
std::string Pattern(std::size_t size, std::string_view alphabet, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = alphabet[random() % alphabet.size()];
    return bytes;
}

// Keeps the low 8 bits of each draw, so NUL, control and high bytes all occur.
std::string AllBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Keeps the order of the kept characters: Only("a1b2", "0123456789") gives "12".
std::string Only(std::string_view text, std::string_view alphabet) {
    std::string kept;
    for (char c : text)
        if (alphabet.find(c) != std::string_view::npos) kept += c;
    return kept;
}

class LinkIntegrationTest : public ::testing::Test {
protected:
    // The COM links and the settings file must exist before Form_Load reads them; `options` is
    // appended after DualPort=1, so it stays in the same [MivraComm] section.
    void Start(std::string_view options = "") {
        linkComPort(folder.path(), 1, ptyA.slavePath());
        linkComPort(folder.path(), 2, ptyB.slavePath());
        hideMachinePorts(folder.path());
        WriteFile(folder / "MivraComm.ini",
                  "[MivraComm]\r\npar5=1\r\npar4=115200\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\n"
                  "InBuff=2048\r\nOutBuff=2048\r\npar25=2\r\npar24=115200\r\npar23=n\r\npar22=8\r\n"
                  "par21=1\r\npar20=0\r\nInBuff2=2048\r\nOutBuff2=2048\r\nDualPort=1\r\n" +
                      std::string(options));
        logic.Form_Load();
        built.window().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&built.window()));
        // Both ports open and no message shown, or every later wait would only end in a timeout.
        ASSERT_TRUE(logic.portA().comm && logic.portA().comm->portOpen());
        ASSERT_TRUE(logic.portB().comm && logic.portB().comm->portOpen());
        ASSERT_TRUE(dialogs.messages.empty());
    }
    std::string Pane() { return std::string(logic.c.TxtDisp2.text()); }

    // Declared before real, so the folder exists when RealWindow is given its path and outlives it
    // on destruction.
    TempFolder folder;
    PtyPair ptyA, ptyB;
    RealWindow real{folder.path()};
    FakeDialogs& dialogs = real.dialogs;
    qt::BuiltWindow& built = real.built;
    ZarUdovAduduzi& logic = real.logic;
};

TEST_F(LinkIntegrationTest, ReceivedBytesReachPaneAndLogUnchanged) {
    Start();
    const std::string bytes = AllBytes(256 * 1024, 1);
    // Written on another thread because the write blocks once the pty is full, and the event loop
    // inside WaitFor must keep running meanwhile.
    std::thread writer([&] { ptyA.write(bytes); });  // more than a pty holds
    const bool arrived =
        WaitFor([&] { return logic.portA().RxCount == static_cast<std::int64_t>(bytes.size()); });
    writer.join();
    ASSERT_TRUE(arrived);
    // Compared with EXPECT_TRUE so a mismatch reports true or false instead of printing 256 KiB.
    EXPECT_TRUE(Pane() == bytes);
    EXPECT_TRUE(ReadFile(folder / "Log.Txt") == bytes);
    // 256 * 1024 = 262144, the count the label must show.
    EXPECT_EQ(built.find<Label>("LblReceived").caption(), "Received: 262144 bytes");
}

// A handler that holds the window's thread (as a long save does) while the far
// end sends far more than the line holds: the device is read all the same, and
// once the window is free every byte is shown and logged.
TEST_F(LinkIntegrationTest, DeviceIsReadWhileTheWindowIsBusy) {
    Start();
    // 2 << 20 is 2 MiB.
    const std::string bytes = AllBytes(2 << 20, 5);
    std::future<void> writer;
    bool takenDuringHold = false;
    std::int64_t countedDuringHold = -1;
    // A zero timer fires on the first turn of the loop inside WaitFor and holds the window's
    // thread for up to a minute while it waits on the writer.
    QTimer::singleShot(0, [&] {
        // The writer can only finish if something reads the device.
        writer = std::async(std::launch::async, [&] { ptyA.write(bytes); });
        takenDuringHold = writer.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
        // Read while the thread is still held; 0 shows that no received byte was counted on it
        // yet.
        countedDuringHold = logic.portA().RxCount;
    });
    const bool arrived =
        WaitFor([&] { return logic.portA().RxCount == static_cast<std::int64_t>(bytes.size()); });
    // Rethrows any error the writer's write raised.
    writer.get();
    EXPECT_TRUE(takenDuringHold) << "nothing read the device while the window was busy";
    EXPECT_EQ(countedDuringHold, 0) << "the window's thread was not held";
    ASSERT_TRUE(arrived) << logic.portA().RxCount;
    EXPECT_TRUE(Pane() == bytes);
    EXPECT_TRUE(ReadFile(folder / "Log.Txt") == bytes);
}

TEST_F(LinkIntegrationTest, LineMonitorBridgesBothWaysWithoutLoss) {
    // 8 << 20 is 8 MiB in each direction.
    Start("LineMonitor=1\r\n");
    constexpr std::size_t kSize = 8 << 20;
    // Each side's data has an alphabet of its own, so the shared log can be split.
    const std::string fromA = Pattern(kSize, "abcdefghijklmnopqrstuvwxyz", 2);
    const std::string fromB = Pattern(kSize, "0123456789", 3);
    // The readers start before the writers, so both far ends are drained from the first byte and
    // neither side stalls on a full pty.
    FarEndReader atB(ptyB.masterFd(), kSize), atA(ptyA.masterFd(), kSize);
    std::thread writeA([&] { ptyA.write(fromA); }), writeB([&] { ptyB.write(fromB); });
    const bool arrived = WaitFor([&] { return atB.size() == kSize && atA.size() == kSize; });
    writeA.join();
    writeB.join();
    ASSERT_TRUE(arrived) << atB.size() << " and " << atA.size() << " of " << kSize;
    EXPECT_TRUE(atB.take() == fromA);
    EXPECT_TRUE(atA.take() == fromB);
    const std::string log = ReadFile(folder / "Log.Txt");
    // The log holds both directions, 16 MiB in all; the disjoint alphabets let Only() recover each
    // stream in its order.
    EXPECT_EQ(log.size(), 2 * kSize);
    EXPECT_TRUE(Only(log, "abcdefghijklmnopqrstuvwxyz") == fromA);
    EXPECT_TRUE(Only(log, "0123456789") == fromB);
}

TEST_F(LinkIntegrationTest, ReceivedDataIsNeverAnsweredWithTheMonitorOff) {
    Start("LineMonitor=0\r\n");
    const std::string bytes = AllBytes(8 << 20, 4);  // escape sequences and all
    std::thread writer([&] { ptyA.write(bytes); });
    const bool arrived =
        WaitFor([&] { return logic.portA().RxCount == static_cast<std::int64_t>(bytes.size()); });
    writer.join();
    ASSERT_TRUE(arrived);
    // An answer would reach a far end before a line typed afterwards.
    const struct {
        const char* box;
        PtyPair& far;
    } ports[] = {{"TxtSend", ptyA}, {"TxtSend2", ptyB}};
    for (const auto& port : ports) {
        SCOPED_TRACE(port.box);
        auto* box = dynamic_cast<QLineEdit*>(built.widget(port.box));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClicks(box, "mark");
        QTest::keyClick(box, Qt::Key_Return);
        std::string reached;
        // Gathers what reached the far end until it ends with the mark; any answer to the received
        // data was sent earlier and would arrive first.
        EXPECT_TRUE(WaitFor([&] { return (reached += port.far.readAvailable()).ends_with("mark"); }));
        // Exactly 4 bytes means nothing came before the mark.
        EXPECT_EQ(reached.size(), 4u) << "answered before the mark";
    }
}

TEST_F(LinkIntegrationTest, TypedLineArrivesAtTheFarEnd) {
    // With EnableCRCL=1 the line goes out with "\r\n", 6 + 2 = 8 bytes, which is where the wait
    // below stops.
    Start("EnableCRCL=1\r\n");
    auto* box = dynamic_cast<QLineEdit*>(built.widget("TxtSend"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClicks(box, "AT+GMR");
    QTest::keyClick(box, Qt::Key_Return);
    std::string arrived;
    ASSERT_TRUE(WaitFor([&] {
        arrived += ptyA.readAvailable();
        return arrived.size() >= 8;
    }));
    EXPECT_EQ(arrived, "AT+GMR\r\n");
    // The pane shows the sent line under its header, followed by the header for what the port
    // receives next.
    EXPECT_NE(Pane().find("[PORT A Sent]   \r\nAT+GMR\r\n\r\n[PORT A Received]   \r\n"),
              std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tramlix::test
