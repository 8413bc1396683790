#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#include "platform/errors.h"
#include "platform/path_text.h"
#include "qt/base/cp1252.h"
#include "qt/serial/serial_factory_qt.h"
#include "tests/qt/serial_fixture.h"

namespace tramlix::test {
namespace {

using ::testing::HasSubstr;

using SerialObjectQtTest = SerialFixture;

TEST_F(SerialObjectQtTest, FactoryObjectsUseTheProgramFolder) {
    qt::SerialFactoryQt factory(folder());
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

TEST_F(SerialObjectQtTest, MissingOrNonSerialDevicesAreRefusedWithTheirNames) {
    std::filesystem::create_symlink(folder() / "nothing-here", folder() / "COM5");
    QFile plain(QString::fromStdString((folder() / "COM6").string()));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        int number;
        std::string expected;
    };
    // The reason is the system's, in the user's language.
    const std::string missing = qt::QStringToBytes(QString::fromLocal8Bit(std::strerror(ENOENT)));
    const Case cases[] = {
        {5, "COM5 (" + PathText(folder() / "COM5") + "): " + missing},
        {6, "COM6 (" + PathText(folder() / "COM6") + "): "},
        {32767, "COM32767 (/dev/ttyS32766): " + missing},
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

TEST_F(SerialObjectQtTest, OpeningDiscardsWhatWaitedBefore) {
    pty_.write("stale");
    ASSERT_TRUE(pty_.waitSlaveReadable(std::chrono::seconds(10)));
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);  // ends with the waiting-byte count set to 0
    pty_.write("fresh");
    EXPECT_TRUE(waitFor([&] { return recorder.bytes.ends_with("fresh"); })) << recorder.bytes;
    EXPECT_EQ(recorder.bytes, "fresh");
}

// A handler that yields to the event loop (as a long load does) may see another
// event release the object meanwhile.
TEST_F(SerialObjectQtTest, ReleasingTheObjectWhileOnCommYieldsIsSafe) {
    auto object = makeObject();
    bool released = false;
    object->setOnComm([&] {
        QTimer::singleShot(0, [&] { object.reset(); });
        released = waitFor([&] { return !object; });
    });
    start(*object);
    pty_.write("x");
    EXPECT_TRUE(waitFor([&] { return released; }));
    auto next = makeObject();
    start(*next);
    EXPECT_TRUE(next->portOpen());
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
