// What the logic relies on of a serial object, checked on the fake and on the
// real object (on a pseudo-terminal) alike.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "qt/serial/serial_object_qt.h"
#include "tests/fakes/fake_serial.h"
#include "tests/fakes/thrown_kind.h"
#include "tests/qt/pty_pair.h"
#include "tests/qt/serial_fixture.h"

namespace tramlix::test {
namespace {

// Each rig offers port 1, which exists and whose far end the test plays, and
// port 5, which does not exist.
class FakeRig {
public:
    // Only port 1 is present, so port 5 and every other number count as missing.
    FakeRig() { ports_.present = {1}; }
    std::unique_ptr<SerialObject> make() { return std::make_unique<FakeSerialObject>(ports_); }

    // The far end sends; a closed port takes nothing.
    void farSend(std::string_view bytes) {
        if (const auto it = ports_.open.find(1); it != ports_.open.end()) it->second->Receive(bytes);
    }
    // What reached the far end since the last call.
    std::string farReceived() { return std::exchange(ports_.sent[1], {}); }

    // The fake delivers at once, so the condition is checked a single time with no waiting.
    bool waitFor(const std::function<bool()>& condition) { return condition(); }
    // Lets `object` take in what was sent meanwhile and its events come.
    void letEventsRun(const SerialObject&) {}

private:
    FakePorts ports_;
};

class RealRig {
public:
    // COM1 names the pty slave and COM5 a path that does not exist, so the real object finds port
    // 5 missing.
    RealRig() {
        // Throwing from the constructor fails the test before its body runs.
        if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
        linkComPort(folder(), 1, pty_.slavePath());
        std::filesystem::create_symlink(folder() / "nothing-here", folder() / "COM5");
    }
    // The object resolves its COMn names in this folder.
    std::unique_ptr<SerialObject> make() { return std::make_unique<qt::SerialObjectQt>(folder()); }

    void farSend(std::string_view bytes) { pty_.write(bytes); }
    // Returns only what is there now; the tests' waits call it repeatedly and add up the pieces.
    std::string farReceived() { return pty_.readAvailable(); }

    // QTest::qWaitFor processes events between checks and gives up after 10 seconds.
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }
    // The object reads on a thread of its own: once what was sent waits in it,
    // a turn of the loop brings its event.
    void letEventsRun(const SerialObject& object) {
        // Waits until the object's reading thread holds the bytes; only then does processEvents
        // deliver the event, which is what the reentrancy test needs inside its handler.
        if (!QTest::qWaitFor([&] { return object.inBufferCount() > 0; }, 10000))
            throw std::runtime_error("the bytes never reached the object");
        QCoreApplication::processEvents();
    }

private:
    std::filesystem::path folder() const { return dir_.path().toStdString(); }

    // QTemporaryDir removes the folder, with its links, when the rig is destroyed.
    QTemporaryDir dir_;
    PtyPair pty_;
};

// Each test gets a fresh rig, so no port stays open from one test to the next.
template <typename Rig>
class SerialContract : public ::testing::Test {
protected:
    Rig rig;
};

using Rigs = ::testing::Types<FakeRig, RealRig>;

// Names the typed cases "Fake" and "Real" in the reports instead of by index.
struct RigNames {
    template <typename Rig>
    static std::string GetName(int) {
        return std::is_same_v<Rig, FakeRig> ? "Fake" : "Real";
    }
};
TYPED_TEST_SUITE(SerialContract, Rigs, RigNames);

TYPED_TEST(SerialContract, OpensClosesAndClosingTwiceDoesNothing) {
    auto object = this->rig.make();
    EXPECT_FALSE(object->portOpen());
    StartPort(*object);
    EXPECT_TRUE(object->portOpen());
    object->setPortOpen(false);
    EXPECT_FALSE(object->portOpen());
    EXPECT_NO_THROW(object->setPortOpen(false));
    StartPort(*object);  // the same object opens again
    EXPECT_TRUE(object->portOpen());
}

// Changing the port number while open is refused, but setting the number it already has is
// accepted and leaves the port open.
TYPED_TEST(SerialContract, OpeningTwiceIsRefusedAndThePortNumberStaysWhileOpen) {
    auto object = this->rig.make();
    StartPort(*object);
    EXPECT_EQ(ThrownKind([&] { object->setPortOpen(true); }), ErrorKind::Busy);
    EXPECT_EQ(ThrownKind([&] { object->setCommPort(2); }), ErrorKind::RefusedSetting);
    EXPECT_NO_THROW(object->setCommPort(1));
    EXPECT_TRUE(object->portOpen());
    object->setPortOpen(false);
    EXPECT_NO_THROW(object->setCommPort(2));
}

// A failed opening leaves the object closed and still usable for another port.
TYPED_TEST(SerialContract, MissingPortIsRefusedAndHoldsNothing) {
    auto object = this->rig.make();
    object->setCommPort(5);
    EXPECT_EQ(ThrownKind([&] { object->setPortOpen(true); }), ErrorKind::Missing);
    EXPECT_FALSE(object->portOpen());
    StartPort(*object, 1);
    EXPECT_TRUE(object->portOpen());
}

TYPED_TEST(SerialContract, BusyPortOpensOnceItsObjectIsReleased) {
    auto first = this->rig.make();
    StartPort(*first);
    auto second = this->rig.make();
    EXPECT_EQ(ThrownKind([&] { StartPort(*second); }), ErrorKind::Busy);
    EXPECT_FALSE(second->portOpen());
    first.reset();  // releasing closes the port at once
    StartPort(*second);
    EXPECT_TRUE(second->portOpen());
}

// Input, output and discarding are all refused with PortClosed, both before the first opening and
// after a close.
TYPED_TEST(SerialContract, ClosedObjectRefusesInputOutputAndDiscard) {
    auto object = this->rig.make();
    auto expectClosed = [&](const char* when) {
        EXPECT_EQ(ThrownKind([&] { object->output("x"); }), ErrorKind::PortClosed) << when;
        EXPECT_EQ(ThrownKind([&] { object->input(); }), ErrorKind::PortClosed) << when;
        EXPECT_EQ(ThrownKind([&] { object->setInBufferCount(0); }), ErrorKind::PortClosed) << when;
    };
    expectClosed("never opened");
    StartPort(*object);
    // While open, only 0 (discard what came) is accepted as the in-buffer count.
    EXPECT_EQ(ThrownKind([&] { object->setInBufferCount(1); }), ErrorKind::RefusedSetting);
    object->setPortOpen(false);
    expectClosed("closed again");
}

struct SettingsCase {
    const char* text;
    bool accepted;
};

// Texts read as baud,parity,data bits,stop bits: the baud runs 1 to 2147483647 (the int maximum)
// with no sign, spaces or decimals; parity is one letter of n, e, o, m or s in either case; data
// bits run 5 to 8 without leading zeros; stop bits are 1, 1.5 or 2.
constexpr SettingsCase kSettingsTexts[] = {
    {"9600,n,8,1", true},         {"115200,E,7,2", true},      {"300,o,5,1.5", true},
    {"1,M,6,1", true},            {"250000,s,8,2", true},      {"2147483647,n,8,1", true},
    {"9600,n,8,1.5", true},       // a valid text; only opening it fails
    {"", false},                  {",,,", false},              {"75,,,", false},
    {"9600,n,8", false},          {"9600,n,8,1,", false},      {"abc,n,8,1", false},
    {"0,n,8,1", false},           {"-9600,n,8,1", false},      {"+9600,n,8,1", false},
    {"9600.5,n,8,1", false},      {"2147483648,n,8,1", false}, {" 9600,n,8,1", false},
    {"9600,x,8,1", false},        {"9600,no,8,1", false},      {"9600,n,4,1", false},
    {"9600,n,9,1", false},        {"9600,n,08,1", false},      {"9600,n,8,0", false},
    {"9600,n,8,3", false},        {"9600,n,8,1.0", false},
};

// The object is never opened here, so each text is judged as it is set, not on opening.
TYPED_TEST(SerialContract, SettingsTextsAreCheckedWhenSet) {
    auto object = this->rig.make();
    for (const SettingsCase& c : kSettingsTexts) {
        if (c.accepted)
            EXPECT_NO_THROW(object->setSettings(c.text)) << '"' << c.text << '"';
        else
            EXPECT_EQ(ThrownKind([&] { object->setSettings(c.text); }), ErrorKind::RefusedSetting)
                << '"' << c.text << '"';
    }
}

// Port number, threshold and buffer sizes top out at 32767; 32768 is refused.
TYPED_TEST(SerialContract, EachSetterTakesItsRange) {
    auto object = this->rig.make();
    struct Setter {
        const char* name;
        std::function<void(int)> set;
        std::vector<int> good;
        std::vector<int> bad;
    };
    // A plain reference that the setter lambdas capture.
    SerialObject& o = *object;
    const Setter setters[] = {
        {"handshaking", [&](int v) { o.setHandshaking(v); }, {0, 1, 2, 3}, {-1, 4, 100}},
        {"port number", [&](int v) { o.setCommPort(v); }, {1, 30, 32767}, {0, -1, 32768}},
        {"threshold", [&](int v) { o.setRThreshold(v); }, {0, 1, 10, 32767}, {-1, 32768}},
        {"in buffer", [&](int v) { o.setInBufferSize(v); }, {1, 2048, 32767}, {0, -1, 32768}},
        {"out buffer", [&](int v) { o.setOutBufferSize(v); }, {1, 2048, 32767}, {0, -2048, 40000}},
        {"input mode", [&](int v) { o.setInputMode(v); }, {0, 1}, {-1, 2}},
    };
    for (const Setter& setter : setters) {
        for (const int v : setter.good) EXPECT_NO_THROW(setter.set(v)) << setter.name << " " << v;
        for (const int v : setter.bad)
            EXPECT_EQ(ThrownKind([&] { setter.set(v); }), ErrorKind::RefusedSetting)
                << setter.name << " " << v;
    }
}

// While closed, "9600,n,8,1.5" is accepted as text and only the opening fails; once open, the same
// kind of combination is refused as it is set.
TYPED_TEST(SerialContract, OneAndAHalfStopBitsNeedFiveDataBits) {
    auto object = this->rig.make();
    object->setSettings("9600,n,8,1.5");
    EXPECT_EQ(ThrownKind([&] { object->setPortOpen(true); }), ErrorKind::RefusedSetting);  // no UART sends it
    EXPECT_FALSE(object->portOpen());
    object->setSettings("9600,n,5,1.5");
    EXPECT_NO_THROW(object->setPortOpen(true));  // the failed opening held nothing
    EXPECT_EQ(ThrownKind([&] { object->setSettings("9600,n,7,1.5"); }), ErrorKind::RefusedSetting)
        << "at once when open";
    EXPECT_TRUE(object->portOpen());
}

// Pieces of 1, 2 and 256 bytes: each must bring at least one event, the bytes must add up in
// order, and every event code must be Receive.
TYPED_TEST(SerialContract, OnCommComesForEveryArrivalWithCodeTwo) {
    auto object = this->rig.make();
    CommRecorder recorder;
    recorder.attach(*object);
    StartPort(*object);
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    for (const std::string& piece : {std::string("a"), std::string("bc"), all}) {
        const std::size_t eventsBefore = recorder.events.size();
        // Built before sending, from what was recorded so far plus the new piece.
        const std::string expected = recorder.bytes + piece;
        this->rig.farSend(piece);
        EXPECT_TRUE(this->rig.waitFor([&] { return recorder.bytes.size() >= expected.size(); }));
        EXPECT_EQ(recorder.bytes, expected);
        EXPECT_GT(recorder.events.size(), eventsBefore);
    }
    for (const int code : recorder.events) EXPECT_EQ(code, comm_event::Receive);
}

TYPED_TEST(SerialContract, OutputReachesTheFarEndUnchangedAndWhole) {
    auto object = this->rig.make();
    StartPort(*object);
    // More than any driver buffer holds, every byte value: nothing may be dropped.
    std::string big;
    // 1 MiB, many times any driver buffer; the pattern shifts every 1024 bytes, so misplaced or
    // repeated blocks would not compare equal.
    for (int i = 0; i < 1 << 20; ++i) big += static_cast<char>((i * 7 + (i >> 10)) & 0xFF);
    // An empty output must be accepted; the split at 256 checks that separate writes arrive in
    // order.
    object->output("");
    object->output(std::string_view(big).substr(0, 256));
    object->output(std::string_view(big).substr(256));
    std::string far;
    EXPECT_TRUE(this->rig.waitFor([&] { return (far += this->rig.farReceived()).size() >= big.size(); }));
    EXPECT_EQ(far, big);
}

TYPED_TEST(SerialContract, ThresholdZeroRaisesNoReceiveEvents) {
    auto object = this->rig.make();
    CommRecorder recorder;
    recorder.attach(*object);
    StartPort(*object);
    // With threshold 0 no receive events come, but input() still returns what arrived.
    object->setRThreshold(0);
    this->rig.farSend("quiet");
    std::string read;
    EXPECT_TRUE(this->rig.waitFor([&] { return (read += object->input()) == "quiet"; }));
    EXPECT_TRUE(recorder.events.empty());
}

TYPED_TEST(SerialContract, DiscardDropsWhatWasReceivedButNotTaken) {
    auto object = this->rig.make();
    StartPort(*object);
    object->setRThreshold(0);  // nobody takes the bytes
    this->rig.farSend("unread");
    // 6 is the length of "unread".
    EXPECT_TRUE(this->rig.waitFor([&] { return object->inBufferCount() == 6; }));
    object->setInBufferCount(0);
    EXPECT_EQ(object->inBufferCount(), 0u);
    EXPECT_EQ(object->input(), "");
    this->rig.farSend("next");
    std::string read;
    EXPECT_TRUE(this->rig.waitFor([&] { return (read += object->input()) == "next"; }));
}

TYPED_TEST(SerialContract, OnCommIsNeverReentrantAndLosesNothingMeanwhile) {
    auto object = this->rig.make();
    int depth = 0;
    int deepest = 0;
    int calls = 0;
    std::string bytes;
    object->setOnComm([&] {
        // depth rises on entry and falls on exit, so a nested call would leave deepest at 2.
        deepest = std::max(deepest, ++depth);
        bytes += object->input();
        // Only the first call sends more data and runs the loop; the event for "during" must wait
        // until this call returns and then bring a second call.
        if (++calls == 1) {
            // A handler that lets the loop run (a message box does) while data comes in.
            this->rig.farSend("during");
            this->rig.letEventsRun(*object);
        }
        --depth;
    });
    StartPort(*object);
    this->rig.farSend("first");
    EXPECT_TRUE(this->rig.waitFor([&] { return bytes == "firstduring"; }));
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(calls, 2);
}

// The port closes at once: a new object takes it inside the same handler.
TYPED_TEST(SerialContract, ReleasingTheObjectInsideOnCommFreesThePortAtOnce) {
    auto object = this->rig.make();
    std::unique_ptr<SerialObject> next;
    int calls = 0;
    object->setOnComm([&] {
        ++calls;
        // Destroys the object whose handler is running, then opens the same port with a new object
        // inside that handler.
        object.reset();
        next = this->rig.make();
        try {
            StartPort(*next);
        } catch (const PlatformError& error) {
            ADD_FAILURE() << error.what();
        }
    });
    StartPort(*object);
    this->rig.farSend("x");
    // ASSERT, because next is dereferenced below.
    ASSERT_TRUE(this->rig.waitFor([&] { return next != nullptr; }));
    EXPECT_TRUE(next->portOpen());
    CommRecorder recorder;
    recorder.attach(*next);
    this->rig.farSend("y");
    EXPECT_TRUE(this->rig.waitFor([&] { return recorder.bytes == "y"; }));
    // One call shows the released object raised no further events once "y" came.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tramlix::test
