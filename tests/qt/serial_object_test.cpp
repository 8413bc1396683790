#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include "platform/errors.h"
#include "qt/serial_factory_qt.h"
#include "tests/qt/serial_fixture.h"

namespace tramlix::test {
namespace {

using ::testing::HasSubstr;

using SerialObjectQtTest = SerialFixture;

TEST_F(SerialObjectQtTest, OpensClosesAndClosingTwiceDoesNothing) {
    auto object = makeObject();
    EXPECT_FALSE(object->portOpen());
    start(*object);
    EXPECT_TRUE(object->portOpen());
    object->setPortOpen(false);
    EXPECT_FALSE(object->portOpen());
    EXPECT_NO_THROW(object->setPortOpen(false));
    start(*object);  // the same object opens again
    EXPECT_TRUE(object->portOpen());
}

TEST_F(SerialObjectQtTest, FactoryObjectsUseTheProgramFolder) {
    qt::QtSerialFactory factory(folder());
    std::unique_ptr<SerialObject> object = factory.create();
    EXPECT_FALSE(object->portOpen());
    start(*object);
    object->output("via factory");
    std::string far;
    EXPECT_TRUE(waitFor([&] { return (far += pty_.readAvailable()) == "via factory"; }));
}

TEST_F(SerialObjectQtTest, DeviceHeldByAnotherObjectIsBusyUntilReleased) {
    linkComPort(folder(), 2, pty_.slavePath());  // a second name for the same device
    auto first = makeObject();
    start(*first);
    for (const int number : {1, 2}) {
        auto second = makeObject();
        second->setCommPort(number);
        EXPECT_THROW(second->setPortOpen(true), PlatformError) << "COM" << number;
        EXPECT_FALSE(second->portOpen());
    }
    auto second = makeObject();
    first.reset();  // releasing closes the port at once
    start(*second);
    EXPECT_TRUE(second->portOpen());
}

TEST_F(SerialObjectQtTest, OpeningTwiceIsRefusedAndKeepsThePortOpen) {
    auto object = makeObject();
    start(*object);
    EXPECT_THROW(object->setPortOpen(true), PlatformError);
    EXPECT_THROW(object->setCommPort(2), PlatformError);
    EXPECT_NO_THROW(object->setCommPort(1));
    EXPECT_TRUE(object->portOpen());
}

TEST_F(SerialObjectQtTest, MissingOrNonSerialDevicesAreRefusedWithTheirNames) {
    std::filesystem::create_symlink(folder() / "nothing-here", folder() / "COM5");
    QFile plain(QString::fromStdString((folder() / "COM6").string()));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        int number;
        std::string expected;
    };
    const Case cases[] = {
        {5, "COM5 (" + (folder() / "COM5").string() + "): No such file or directory"},
        {6, "COM6 (" + (folder() / "COM6").string() + "): "},
        {32767, "COM32767 (/dev/ttyS32766): No such file or directory"},
    };
    for (const Case& c : cases) {
        auto object = makeObject();
        object->setCommPort(c.number);
        try {
            object->setPortOpen(true);
            ADD_FAILURE() << "COM" << c.number << " opened";
        } catch (const PlatformError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
        }
        EXPECT_FALSE(object->portOpen());
    }
}

TEST_F(SerialObjectQtTest, ClosedObjectRefusesInputOutputAndDiscard) {
    auto object = makeObject();
    EXPECT_THROW(object->output("x"), PlatformError);
    EXPECT_THROW(object->input(), PlatformError);
    EXPECT_THROW(object->setInBufferCount(0), PlatformError);
    start(*object);
    EXPECT_THROW(object->setInBufferCount(1), PlatformError);
    object->setPortOpen(false);
    EXPECT_THROW(object->output("x"), PlatformError);
}

TEST_F(SerialObjectQtTest, BytesTravelBothWaysUnchangedAndInOrder) {
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);

    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    pty_.write(all.substr(0, 100));
    pty_.write(all.substr(100));
    EXPECT_TRUE(waitFor([&] { return recorder.bytes.size() >= all.size(); }));
    EXPECT_EQ(recorder.bytes, all);

    // More than any driver buffer holds: nothing written may be dropped.
    std::string big;
    for (int i = 0; i < 1 << 20; ++i) big += static_cast<char>((i * 7 + (i >> 10)) & 0xFF);
    object->output(all);
    object->output(big);
    std::string far;
    EXPECT_TRUE(waitFor([&] { return (far += pty_.readAvailable()).size() >= all.size() + big.size(); }));
    EXPECT_EQ(far, all + big);
}

TEST_F(SerialObjectQtTest, OnCommComesForEveryArrivalWithCodeTwo) {
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    for (const std::string piece : {"a", "bc", "def"}) {
        const std::size_t before = recorder.events.size();
        pty_.write(piece);
        EXPECT_TRUE(waitFor([&] { return recorder.events.size() > before; }));
        EXPECT_EQ(recorder.bytes.substr(recorder.bytes.size() - piece.size()), piece);
    }
    EXPECT_EQ(recorder.bytes, "abcdef");
    for (const int code : recorder.events) EXPECT_EQ(code, comm_event::Receive);
}

TEST_F(SerialObjectQtTest, ThresholdZeroRaisesNoReceiveEvents) {
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    object->setRThreshold(0);
    pty_.write("quiet");
    std::string read;
    EXPECT_TRUE(waitFor([&] { return (read += object->input()) == "quiet"; }));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(SerialObjectQtTest, OpeningDiscardsWhatWaitedBefore) {
    pty_.write("stale");
    ASSERT_TRUE(pty_.waitSlaveReadable(std::chrono::seconds(10)));
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);  // ends with the waiting-byte count set to 0
    pty_.write("fresh");
    EXPECT_TRUE(waitFor([&] { return recorder.bytes.size() >= 5; }));
    QTest::qWait(50);
    EXPECT_EQ(recorder.bytes, "fresh");
}

TEST_F(SerialObjectQtTest, DiscardDropsWhatWasReceivedButNotTaken) {
    auto object = makeObject();
    start(*object);
    object->setRThreshold(0);  // nobody takes the bytes
    pty_.write("unread");
    QTest::qWait(200);  // the event loop moves them from the driver into the object
    object->setInBufferCount(0);
    EXPECT_EQ(object->input(), "");
    pty_.write("next");
    std::string read;
    EXPECT_TRUE(waitFor([&] { return (read += object->input()) == "next"; }));
}

TEST_F(SerialObjectQtTest, OnCommIsNeverReentrantAndLosesNothingMeanwhile) {
    auto object = makeObject();
    int depth = 0;
    int deepest = 0;
    int calls = 0;
    std::string bytes;
    object->setOnComm([&] {
        deepest = std::max(deepest, ++depth);
        bytes += object->input();
        if (++calls == 1) {
            // A handler that lets the loop run (a message box does) while data comes in.
            pty_.write("during");
            QTest::qWait(200);
        }
        --depth;
    });
    start(*object);
    pty_.write("first");
    EXPECT_TRUE(waitFor([&] { return bytes == "firstduring"; }));
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(calls, 2);
}

// The port is closed at once (a new object takes the device inside the same
// handler); what QSerialPort still touches after its signal must outlive it.
TEST_F(SerialObjectQtTest, ReleasingTheObjectInsideOnCommFreesTheDeviceAtOnce) {
    auto object = makeObject();
    std::unique_ptr<qt::SerialObjectQt> next;
    int calls = 0;
    object->setOnComm([&] {
        ++calls;
        object.reset();
        next = makeObject();
        try {
            start(*next);
        } catch (const PlatformError& error) {
            ADD_FAILURE() << error.what();
        }
    });
    start(*object);
    pty_.write("x");
    ASSERT_TRUE(waitFor([&] { return next != nullptr; }));
    EXPECT_TRUE(next->portOpen());
    CommRecorder recorder;
    recorder.attach(*next);
    pty_.write("y");
    EXPECT_TRUE(waitFor([&] { return recorder.bytes == "y"; }));
    EXPECT_EQ(calls, 1);
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(SerialObjectQtTest, DeviceGoneClosesTheObjectWithoutSpinning) {
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    pty_.closeMaster();
    EXPECT_TRUE(waitFor([&] { return !object->portOpen(); }));
    EXPECT_THROW(object->output("x"), PlatformError);

    // A port that kept reporting the hang-up would eat a core and starve the loop.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(500);
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.5 * wall.elapsed() / 1000.0);
    EXPECT_GE(ticks, 5);
    EXPECT_FALSE(object->portOpen());
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_NO_THROW(object->setPortOpen(false));
}

}  // namespace
}  // namespace tramlix::test
