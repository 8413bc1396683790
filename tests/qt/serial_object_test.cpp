#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFile>
#include <QSerialPort>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/path_text.h"
#include "qt/base/qstring_bytes.h"
#include "qt/serial/port_device.h"
#include "qt/serial/serial_factory_qt.h"
#include "tests/fakes/thrown_kind.h"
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
        EXPECT_EQ(ThrownKind([&] { second->setPortOpen(true); }), ErrorKind::Busy) << "COM" << number;
        EXPECT_FALSE(second->portOpen());
    }
    auto second = makeObject();
    first.reset();  // releasing closes the port at once
    start(*second);
    EXPECT_TRUE(second->portOpen());
}

// A port that another program holds stands here for that program: it locks
// the device and asks for exclusive use, as every serial program does.
TEST_F(SerialObjectQtTest, DeviceHeldByAnotherProgramIsBusyUntilReleased) {
    auto other = std::make_unique<QSerialPort>(QString::fromStdString(pty_.slavePath()));
    ASSERT_TRUE(other->open(QIODevice::ReadWrite)) << other->errorString().toStdString();
    auto object = makeObject();
    object->setCommPort(1);
    EXPECT_EQ(ThrownKind([&] { object->setPortOpen(true); }), ErrorKind::Busy);
    EXPECT_FALSE(object->portOpen());
    other.reset();
    start(*object);
    EXPECT_TRUE(object->portOpen());
}

TEST_F(SerialObjectQtTest, MissingOrNonSerialDevicesAreRefusedWithTheirNames) {
    std::filesystem::create_symlink(folder() / "nothing-here", folder() / "COM5");
    QFile plain(QString::fromStdString((folder() / "COM6").string()));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    std::filesystem::create_symlink(folder() / "COM6", folder() / "COM7");
    const std::string plainPath = PathText(std::filesystem::canonical(folder() / "COM6"));
    struct Case {
        int number;
        std::string expected;
        ErrorKind kind;
    };
    // The reason is the system's, in the user's language.
    const std::string missing = qt::QStringToBytes(QString::fromLocal8Bit(std::strerror(ENOENT)));
    const Case cases[] = {
        {5, "COM5 (" + PathText(folder() / "COM5") + "): " + missing, ErrorKind::Missing},
        {6, "COM6 (" + plainPath + "): ", ErrorKind::Missing},  // a file, but no device
        {7, "COM7 (" + plainPath + "): ", ErrorKind::Missing},  // a link: the device it leads to
        {32767, "COM32767 (/dev/ttyS32744): " + missing, ErrorKind::Missing},
    };
    for (const Case& c : cases) {
        auto object = makeObject();
        object->setCommPort(c.number);
        try {
            object->setPortOpen(true);
            ADD_FAILURE() << "COM" << c.number << " opened";
        } catch (const PlatformError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
            EXPECT_EQ(error.kind(), c.kind) << error.what();
        }
        EXPECT_FALSE(object->portOpen());
    }
}

// The numbers a scan tries reach the USB adapters a machine has today.
TEST(SystemSerialDevice, NumbersNameBuiltInPortsThenUsbAdapters) {
    const std::pair<int, const char*> cases[] = {
        {1, "/dev/ttyS0"},     {8, "/dev/ttyS7"},     {9, "/dev/ttyUSB0"}, {20, "/dev/ttyUSB11"},
        {21, "/dev/ttyACM0"},  {30, "/dev/ttyACM9"},  {31, "/dev/ttyS8"},  {32767, "/dev/ttyS32744"},
    };
    for (const auto& [number, device] : cases)
        EXPECT_EQ(qt::SystemSerialDevice(number), std::filesystem::path(device)) << number;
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

// A flood that came while the window was busy is handed over in parts, with a
// turn of the event loop between two parts, every byte in order.
TEST_F(SerialObjectQtTest, AFloodComesInPartsWithTheLoopTurningBetween) {
    auto object = makeObject();
    std::vector<std::size_t> parts;
    std::string bytes;
    bool turned = true;
    int partsWithoutATurn = 0;
    QObject loop;
    object->setOnComm([&] {
        if (!std::exchange(turned, false)) ++partsWithoutATurn;
        const std::string part = object->input();
        parts.push_back(part.size());
        bytes += part;
        QMetaObject::invokeMethod(&loop, [&] { turned = true; }, Qt::QueuedConnection);
    });
    start(*object);
    std::string flood(qt::SerialObjectQt::kMostPerInput * 7 / 2, '\0');
    for (std::size_t i = 0; i < flood.size(); ++i) flood[i] = static_cast<char>((i * 7 + (i >> 12)) & 0xFF);
    // This thread, the window's, is held until the writer is through: only the
    // object's own thread reads meanwhile.
    auto writer = std::async(std::launch::async, [&] { pty_.write(flood); });
    ASSERT_EQ(writer.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_TRUE(waitFor([&] { return bytes.size() >= flood.size(); }));
    EXPECT_TRUE(bytes == flood);
    EXPECT_GE(parts.size(), 4u);
    EXPECT_LE(*std::max_element(parts.begin(), parts.end()), qt::SerialObjectQt::kMostPerInput);
    EXPECT_EQ(partsWithoutATurn, 0);
}

// How many descriptors of this process are open on the terminal that `fd` is
// open on (found by device number: a hung-up terminal's name is gone).
int OpenOnTheSameTerminal(int fd) {
    struct stat terminal {};
    if (::fstat(fd, &terminal) != 0) return -1;
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        struct stat open {};
        if (::stat(entry.path().c_str(), &open) == 0 && S_ISCHR(open.st_mode) &&
            open.st_rdev == terminal.st_rdev)
            ++count;
    }
    return count;
}

// Bytes read before the device went, while the window was busy, are all handed
// over before the object closes.
TEST_F(SerialObjectQtTest, AFloodReadBeforeTheDeviceWentIsHandedOverBeforeTheClose) {
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    std::string flood(qt::SerialObjectQt::kMostPerInput * 5 / 2, '\0');
    for (std::size_t i = 0; i < flood.size(); ++i) flood[i] = static_cast<char>((i * 13 + (i >> 10)) & 0xFF);
    // The window's thread is held throughout: no event is delivered until the
    // object's thread has read the flood and found the device gone.
    auto writer = std::async(std::launch::async, [&] { pty_.write(flood); });
    ASSERT_EQ(writer.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    auto held = [](const std::function<bool()>& condition) {
        for (int i = 0; i < 10000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return condition();
    };
    ASSERT_TRUE(held([&] { return object->inBufferCount() == flood.size(); }));
    pty_.closeMaster();
    ASSERT_TRUE(held([&] { return OpenOnTheSameTerminal(pty_.slaveFd()) == 1; }));

    EXPECT_TRUE(waitFor([&] { return !object->portOpen(); }));
    EXPECT_EQ(recorder.bytes.size(), flood.size());
    EXPECT_TRUE(recorder.bytes == flood);
}

TEST_F(SerialObjectQtTest, DeviceGoneClosesTheObjectWithoutSpinning) {
    auto object = makeObject();
    CommRecorder recorder;
    recorder.attach(*object);
    start(*object);
    pty_.closeMaster();
    EXPECT_TRUE(waitFor([&] { return !object->portOpen(); }));
    EXPECT_EQ(ThrownKind([&] { object->output("x"); }), ErrorKind::DeviceGone);

    EXPECT_TRUE(waitFor([&] { return OpenOnTheSameTerminal(pty_.slaveFd()) == 1; }))
        << "the object closes its end; only the test's own stays";

    // A port that kept reporting the hang-up would spin the loop: it would wake
    // again and again between two ticks of a timer instead of waiting for them.
    int ticks = 0, wakes = 0;
    QEventLoop loop;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++ticks == 20) loop.quit();
    });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &loop,
                     [&] { ++wakes; });
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);  // a loop that never ticks
    ticker.start(10);
    loop.exec();
    EXPECT_EQ(ticks, 20);
    EXPECT_LT(wakes, 3 * ticks) << wakes << " wakes in " << ticks << " ticks";
    EXPECT_FALSE(object->portOpen());
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_NO_THROW(object->setPortOpen(false));
}

}  // namespace
}  // namespace tramlix::test
