/*
 * Tests opening the ports through START and START2, the messages shown when opening fails,
 * WriteCommSet storage, and CheckAvailablePort's scan. A fake serial factory's present set decides
 * which port numbers exist, and its open map records which objects hold a device. START returns ""
 * on success and "NoComm" on failure, and each failure shows one critical message.
 */
#include <gmock/gmock.h>

#include "platform/errors.h"
#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PortOpeningTest : public WindowTest {
protected:
    // Ports 1 and 3 exist in every test here unless a test changes the set.
    PortOpeningTest() { w.serialFactory.ports.present = {1, 3}; }
};

// Shown when Port A's settings keys are missing or too few to use.
const ShownMessage kNoSettingsA{"No Comm Settings Found [PORT A].", "PORT A: Error",
                                MsgBoxIcon::Critical};
constexpr std::string_view kBusyLineA = "[ PORT A] !!COMM Port Is Busy or Not Available!!";

// The fixed line, then why the opening failed.
ShownMessage BusyA(std::string_view why) {
    // The busy message always begins with the fixed line and then gives the reason on its own
    // line.
    return {std::string(kBusyLineA) + "\n" + std::string(why), "COMM Error", MsgBoxIcon::Critical};
}

TEST_F(PortOpeningTest, StartFailures) {
    const std::string good =
        "par5=1\r\npar4=9600\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n";
    // Each bad value is reported with the setting's role, the raw value in quotes and the reason.
    // Where a key appears twice, the first occurrence is the one read, so a bad line placed before
    // the good block decides the outcome.
    const struct {
        std::string lines;
        ShownMessage message;
    } cases[] = {
        {"", kNoSettingsA},
        {"par1=1\r\n", kNoSettingsA},  // five characters
        // "75,,," is refused by the object, which says why.
        {"par4=75\r\n", BusyA("Invalid port settings \"75,,,\": the parity must be one of n, e, o, m, s")},
        {"par5=\r\n" + good, BusyA("Invalid port number \"\": expected a whole number")},  // the first key wins
        {"InBuff=40000\r\n" + good, BusyA("Invalid receive buffer size \"40000\": out of range")},
        {"par5=70000\r\n" + good, BusyA("Invalid port number \"70000\": out of range")},
        {"par0=x\r\n" + good, BusyA("Invalid handshaking \"x\": expected a whole number")},
        {"par5=2\r\n" + good, BusyA("COM2: no such port")},
    };
    for (const auto& c : cases) {
        // The file is replaced and the message list cleared for each case, so exactly one message
        // is expected. RxCount is preset to 9 to show that a failure leaves the counter alone.
        Settings(c.lines);
        w.dialogs.messages.clear();
        PortA().RxCount = 9;
        EXPECT_EQ(logic.START(), "NoComm") << c.lines;
        EXPECT_THAT(w.dialogs.messages, ElementsAre(c.message)) << c.lines;
        EXPECT_FALSE(logic.portA().comm->portOpen());
        EXPECT_EQ(logic.portA().RxCount, 9) << "a failed opening changes no counter";
    }
}

TEST_F(PortOpeningTest, AFailureAfterTheOpeningLeavesThePortFree) {
    Settings("par5=1\r\npar4=9600\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\nInBuff=2048\r\n"
             "OutBuff=2048\r\n");
    // The fake opens port 1 but refuses to discard its input, so the failure comes after the
    // device was taken.
    w.serialFactory.ports.refuseDiscard = {1};
    EXPECT_EQ(logic.START(), "NoComm");
    EXPECT_THAT(w.dialogs.messages, ElementsAre(BusyA("discarding the input failed")));
    EXPECT_FALSE(logic.portA().comm->portOpen());
    // The open map is empty, which shows the half-opened object gave up the device.
    EXPECT_THAT(w.serialFactory.ports.open, IsEmpty()) << "the device is not left held";
}

// Port B reads the par2x keys and InBuff2/OutBuff2. A successful START2 zeroes only Port B's
// counter, and the object is opened on port 3 as par25 says.
TEST_F(PortOpeningTest, PortBTextsAndCounter) {
    Settings("par25=3\r\npar24=9600\r\npar23=n\r\npar22=8\r\npar21=1\r\npar20=0\r\nInBuff2=2048\r\n"
             "OutBuff2=2048\r\n");
    PortA().RxCount = 5;
    PortB().RxCount = 5;
    EXPECT_EQ(logic.START2(), "");
    EXPECT_EQ(logic.portB().RxCount, 0);
    EXPECT_EQ(logic.portA().RxCount, 5);
    EXPECT_EQ(static_cast<FakeSerialObject&>(*logic.portB().comm).port, 3);

    // With the file emptied, Port B reports its own missing-settings message.
    Settings("");
    EXPECT_EQ(logic.START2(), "NoComm");
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"No Comm Settings Found [PORT B].", "PORT B: Error",
                                         MsgBoxIcon::Critical}));
}

TEST_F(PortOpeningTest, ReopeningTheOpenPortReleasesTheOldObjectFirst) {
    // Arguments in order: port, baud, stop bits, parity, data bits, handshaking, receive buffer,
    // send buffer.
    logic.WriteCommSet("1", "9600", "1", "n", "8", "0", "2048", "2048");
    ASSERT_EQ(logic.START(), "");
    EXPECT_EQ(logic.START(), "");
    EXPECT_TRUE(logic.portA().comm->portOpen());
    // Two objects were created, one per START, and the second could open port 1, so the first had
    // let go of it.
    EXPECT_EQ(w.serialFactory.created, 2);
}

TEST_F(PortOpeningTest, WriteCommSetThenStartUsesTheNewValues) {
    // Tracing the arguments: "57600", "e", "7" and stop bits "2" make the settings text
    // "57600,e,7,2". Handshaking "3" and the buffer sizes pass through as numbers.
    logic.WriteCommSet2("3", "57600", "2", "e", "7", "3", "100", "200");
    EXPECT_EQ(logic.START2(), "");
    auto& b = static_cast<FakeSerialObject&>(*logic.portB().comm);
    EXPECT_EQ(b.settings, "57600,e,7,2");
    EXPECT_EQ(b.handshaking, 3);
    EXPECT_EQ(b.inBufferSize, 100);
    EXPECT_EQ(b.outBufferSize, 200);
    const std::string file = ReadFile(folder / "MivraComm.ini");
    EXPECT_NE(file.find("par25=3\r\n"), std::string::npos);
    EXPECT_NE(file.find("OutBuff2=200\r\n"), std::string::npos);
}

TEST_F(PortOpeningTest, ValuesWithLineBreaksCannotAddKeys) {
    // The line breaks inside the port and baud values must not add a DualPort key or a new section
    // to the file.
    logic.WriteCommSet("1\r\nDualPort=1", "9600\n[Other]", "1", "n", "8", "0", "2048", "2048");
    EXPECT_EQ(logic.ReadINI("MivraComm", "DualPort", folder / "MivraComm.ini"), "");
    EXPECT_EQ(ReadFile(folder / "MivraComm.ini").find("\n[Other]"), std::string::npos);
}

TEST_F(PortOpeningTest, ScanListsThePortsThatOpen) {
    w.CmbCommPort.addItem("old");
    w.CmbCommPort.setText("9");
    // The scan drops the old items, lists the present ports that open in ascending order and
    // clears the box text.
    logic.CheckAvailablePort(w.CmbCommPort);
    EXPECT_THAT(w.CmbCommPort.items, ElementsAre("1", "3"));
    EXPECT_EQ(w.CmbCommPort.text(), "");

    // With no ports present, the list stays empty and no message is shown.
    w.serialFactory.ports.present.clear();
    logic.CheckAvailablePort(w.CmbCommPort2);
    EXPECT_THAT(w.CmbCommPort2.items, IsEmpty());
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

TEST_F(PortOpeningTest, ScanLeavesBothPortsOpen) {
    StartBothOpen();
    w.serialFactory.ports.present.insert(5);
    logic.CheckAvailablePort(w.CmbCommPort);
    // Ports held by the two open objects are not listed, and scanning must not close either of
    // them.
    EXPECT_THAT(w.CmbCommPort.items, ElementsAre("5"));
    EXPECT_TRUE(logic.portA().comm->portOpen());
    EXPECT_TRUE(logic.portB().comm->portOpen());
}

TEST_F(PortOpeningTest, ObjectThatCannotBeCreated) {
    // A factory whose create throws a PlatformError with the text "no serial".
    struct NoSerial : SerialFactory {
        std::unique_ptr<SerialObject> create() override {
            throw PlatformError(ErrorKind::General, "no serial");
        }
    } none;
    // The same services as the window's, except for the throwing factory.
    Services services{none, w.dialogs, folder.path(), w.clipboard, w.messageLoop, w.printer, w.program};
    ZarUdovAduduzi broken(w.portLink, w.workspace, services, w.progress, globals);
    Settings(std::string(kBothPorts));
    // The thrown error's text becomes the reason line of the busy message. The scan after it lists
    // nothing and shows no further message.
    EXPECT_EQ(broken.START(), "NoComm");
    EXPECT_THAT(w.dialogs.messages, ElementsAre(BusyA("no serial")));
    broken.CheckAvailablePort(w.CmbCommPort);
    EXPECT_THAT(w.CmbCommPort.items, IsEmpty());
}

}  // namespace
}  // namespace tramlix::test
