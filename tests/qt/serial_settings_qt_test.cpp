#include <gtest/gtest.h>

#include <termios.h>

#include <utility>

#include "qt/serial/serial_object_qt_settings.h"
#include "tests/qt/serial_fixture.h"

namespace tramlix::test {
namespace {

// The parity and data bits reach QSerialPort as checked (a pseudo-terminal
// can't show them).
TEST(SerialSettingsToQt, ParityAndDataBits) {
    const std::pair<Parity, QSerialPort::Parity> parities[] = {
        {Parity::None, QSerialPort::NoParity},   {Parity::Even, QSerialPort::EvenParity},
        {Parity::Odd, QSerialPort::OddParity},   {Parity::Mark, QSerialPort::MarkParity},
        {Parity::Space, QSerialPort::SpaceParity}};
    for (const auto& [parity, qtParity] : parities)
        EXPECT_EQ(qt::ToQtParity(parity), qtParity) << static_cast<int>(parity);
    const std::pair<int, QSerialPort::DataBits> dataBits[] = {
        {5, QSerialPort::Data5}, {6, QSerialPort::Data6}, {7, QSerialPort::Data7}, {8, QSerialPort::Data8}};
    for (const auto& [bits, qtBits] : dataBits) EXPECT_EQ(qt::ToQtDataBits(bits), qtBits) << bits;
}

// What the platform asks for reaches QSerialPort as it is: 1.5 stop bits too,
// which Windows sends as they are.
TEST(SerialSettingsToQt, StopBits) {
    const std::pair<StopBits, QSerialPort::StopBits> stopBits[] = {
        {StopBits::One, QSerialPort::OneStop},
        {StopBits::OneAndHalf, QSerialPort::OneAndHalfStop},
        {StopBits::Two, QSerialPort::TwoStop}};
    for (const auto& [bits, qtBits] : stopBits)
        EXPECT_EQ(qt::ToQtStopBits(bits), qtBits) << static_cast<int>(bits);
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

    object->setPortOpen(false);
    object->setSettings("300,o,5,1.5");  // a UART sends 1.5 stop bits for "two" on 5-bit frames
    object->setPortOpen(true);
    line = lineSettings();
    EXPECT_EQ(cfgetospeed(&line), B300);
    EXPECT_TRUE(line.c_cflag & CSTOPB);
}

}  // namespace
}  // namespace tramlix::test
