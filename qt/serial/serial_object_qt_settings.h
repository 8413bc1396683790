#pragma once

#include <QSerialPort>

#include <cstdint>
#include <string_view>

namespace tramlix::qt {

enum class StopBits { One, OneAndHalf, Two };

// A checked settings text such as "9600,n,8,1".
struct SerialSettings {
    std::int32_t baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    StopBits stopBits = StopBits::One;
};

// "baud,parity,databits,stopbits": baud a positive whole number, parity one of
// n e o m s (either case), data bits 5 to 8, stop bits 1, 1.5 or 2. Throws
// PlatformError for anything else.
SerialSettings parseSerialSettings(std::string_view text);

}  // namespace tramlix::qt
