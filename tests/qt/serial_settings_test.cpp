/*
 * Checks the settings text and the numeric setters of SerialObjectQt, and what reaches a
 * pseudo-terminal. Parameterized texts go through setSettings on an object that is never opened,
 * so refusals come at set time. parseSerialSettings is checked field by field, and a table gives
 * accepted and refused values for each setter. Device tests read the line settings back with
 * tcgetattr on the test's end of the pseudo-terminal.
 */
#include <gtest/gtest.h>

#include <termios.h>

#include <ostream>
#include <string>

#include "platform/errors.h"
#include "qt/serial/serial_object_qt_settings.h"
#include "tests/qt/serial_fixture.h"

namespace tramlix::test {
namespace {

// One input text and whether setSettings must take it or throw PlatformError.
struct SettingsCase {
    std::string text;
    bool accepted;
};

// Readable test names in reports: the text itself, quoted.
void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" " << (c.accepted ? "accepted" : "refused");
}

class SerialSettingsText : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SerialSettingsText, IsCheckedWhenSet) {
    qt::SerialObjectQt object{std::filesystem::path(".")};
    if (GetParam().accepted)
        EXPECT_NO_THROW(object.setSettings(GetParam().text));
    else
        EXPECT_THROW(object.setSettings(GetParam().text), PlatformError);
}

// Accepted texts have exactly four comma-separated fields. The first is a decimal rate from 1 to
// 2147483647, with no sign, space or fraction. Next comes one parity letter n, e, o, m or s in
// either case, then 5 to 8 data bits. Stop bits must be written as 1, 1.5 or 2; "1.0" is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, SerialSettingsText,
    ::testing::Values(SettingsCase{"9600,n,8,1", true}, SettingsCase{"115200,E,7,2", true},
                      SettingsCase{"300,o,5,1.5", true}, SettingsCase{"1,M,6,1", true},
                      SettingsCase{"250000,s,8,2", true}, SettingsCase{"2147483647,n,8,1", true},
                      SettingsCase{"", false}, SettingsCase{",,,", false},
                      SettingsCase{"75,,,", false}, SettingsCase{"9600,n,8", false},
                      SettingsCase{"9600,n,8,1,", false}, SettingsCase{"abc,n,8,1", false},
                      SettingsCase{"0,n,8,1", false}, SettingsCase{"-9600,n,8,1", false},
                      SettingsCase{"+9600,n,8,1", false}, SettingsCase{"9600.5,n,8,1", false},
                      SettingsCase{"2147483648,n,8,1", false}, SettingsCase{" 9600,n,8,1", false},
                      SettingsCase{"9600,x,8,1", false}, SettingsCase{"9600,no,8,1", false},
                      SettingsCase{"9600,n,4,1", false}, SettingsCase{"9600,n,9,1", false},
                      SettingsCase{"9600,n,8,0", false}, SettingsCase{"9600,n,8,3", false},
                      SettingsCase{"9600,n,8,1.0", false}));

TEST(SerialSettingsParse, GivesEachField) {
    // Parity and data bits come back as QSerialPort values, while stop bits keep the program's own
    // StopBits, OneAndHalf here.
    const qt::SerialSettings settings = qt::parseSerialSettings("19200,E,7,1.5");
    EXPECT_EQ(settings.baudRate, 19200);
    EXPECT_EQ(settings.parity, QSerialPort::EvenParity);
    EXPECT_EQ(settings.dataBits, QSerialPort::Data7);
    EXPECT_EQ(settings.stopBits, qt::StopBits::OneAndHalf);
}

// Each setter with the values it takes and the ones it refuses.
TEST(SerialObjectValues, RangesOfEachSetting) {
    qt::SerialObjectQt object{std::filesystem::path(".")};
    struct Setter {
        const char* name;
        std::function<void(int)> set;
        std::vector<int> good;
        std::vector<int> bad;
    };
    // Accepted ranges: handshaking 0 to 3, port 1 to 32767, both buffer sizes 1 to 32767, input
    // mode 0 or 1, threshold from 0 up. The object is never opened, so each check happens in the
    // setter itself.
    const Setter setters[] = {
        {"handshaking", [&](int v) { object.setHandshaking(v); }, {0, 1, 2, 3}, {-1, 4, 100}},
        {"port number", [&](int v) { object.setCommPort(v); }, {1, 30, 32767}, {0, -1, 32768}},
        {"in buffer", [&](int v) { object.setInBufferSize(v); }, {1, 2048, 32767}, {0, -1, 32768}},
        {"out buffer", [&](int v) { object.setOutBufferSize(v); }, {1, 2048, 32767}, {0, -2048, 40000}},
        {"input mode", [&](int v) { object.setInputMode(v); }, {0, 1}, {-1, 2}},
        {"threshold", [&](int v) { object.setRThreshold(v); }, {0, 1, 10}, {-1}},
    };
    for (const Setter& setter : setters) {
        for (const int v : setter.good) EXPECT_NO_THROW(setter.set(v)) << setter.name << " " << v;
        for (const int v : setter.bad) EXPECT_THROW(setter.set(v), PlatformError) << setter.name << " " << v;
    }
}

class SerialSettingsOnDevice : public SerialFixture {
protected:
    termios lineSettings() const {
        termios settings{};
        ::tcgetattr(pty_.slaveFd(), &settings);
        return settings;
    }
};

// A pseudo-terminal keeps 8 data bits without parity whatever it is told, so
// only the speed, the stop bits and the handshaking can be seen on it.
TEST_F(SerialSettingsOnDevice, ReachTheDeviceAtOpeningAndWhileOpen) {
    auto object = makeObject();
    object->setSettings("19200,e,7,2");
    // Handshaking 3 turns on both RTS/CTS and XON/XOFF. Setting 1 later keeps only XON/XOFF, and 0
    // clears both.
    object->setHandshaking(3);
    object->setPortOpen(true);
    termios line = lineSettings();
    EXPECT_EQ(cfgetospeed(&line), B19200);
    EXPECT_TRUE(line.c_cflag & CSTOPB);
    EXPECT_TRUE(line.c_cflag & CRTSCTS);
    EXPECT_TRUE(line.c_iflag & IXON);
    EXPECT_TRUE(line.c_iflag & IXOFF);

    object->setHandshaking(1);
    line = lineSettings();
    EXPECT_FALSE(line.c_cflag & CRTSCTS);
    EXPECT_TRUE(line.c_iflag & IXON);

    // Settings changed while open reach the device at once, as the speed read below shows.
    object->setSettings("38400,n,8,1");
    object->setHandshaking(3);
    object->setSettings("38400,n,8,1");  // QSerialPort rewrites the flags: XON/XOFF must stay
    line = lineSettings();
    EXPECT_EQ(cfgetospeed(&line), B38400);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    EXPECT_TRUE((line.c_cflag & CRTSCTS) && (line.c_iflag & IXON));

    object->setHandshaking(0);
    line = lineSettings();
    EXPECT_FALSE((line.c_cflag & CRTSCTS) || (line.c_iflag & (IXON | IXOFF)));

    // Settings given while closed are kept and applied at the next opening. Here 1.5 stop bits
    // show on the terminal as the two-stop flag CSTOPB.
    object->setPortOpen(false);
    object->setSettings("300,o,5,1.5");  // a UART sends 1.5 stop bits for "two" on 5-bit frames
    object->setPortOpen(true);
    line = lineSettings();
    EXPECT_EQ(cfgetospeed(&line), B300);
    EXPECT_TRUE(line.c_cflag & CSTOPB);
}

TEST_F(SerialSettingsOnDevice, OneAndAHalfStopBitsNeedFiveDataBits) {
    auto object = makeObject();
    object->setSettings("9600,n,8,1.5");  // a valid text ...
    // The opening fails and leaves the object closed. Opening again with valid settings then
    // succeeds, so the failed attempt released the device.
    EXPECT_THROW(object->setPortOpen(true), PlatformError);  // ... that no UART can send
    EXPECT_FALSE(object->portOpen());
    object->setSettings("9600,n,8,1");
    EXPECT_NO_THROW(object->setPortOpen(true));  // the failed opening held nothing
}

}  // namespace
}  // namespace tramlix::test
