#include "qt/serial/serial_object_qt_settings.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace tramlix::qt {
namespace {

std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

[[noreturn]] void refuse(std::string_view text, std::string_view why) {
    throw PlatformError("Invalid port settings \"" + std::string(text) + "\": " + std::string(why));
}

std::int32_t parseBaudRate(std::string_view field, std::string_view text) {
    std::int32_t baud = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), baud);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || baud <= 0)
        refuse(text, "the baud rate must be a positive whole number");
    return baud;
}

QSerialPort::Parity parseParity(std::string_view field, std::string_view text) {
    if (field.size() == 1) {
        switch (field[0]) {
        case 'n': case 'N': return QSerialPort::NoParity;
        case 'e': case 'E': return QSerialPort::EvenParity;
        case 'o': case 'O': return QSerialPort::OddParity;
        case 'm': case 'M': return QSerialPort::MarkParity;
        case 's': case 'S': return QSerialPort::SpaceParity;
        default: break;
        }
    }
    refuse(text, "the parity must be one of n, e, o, m, s");
}

QSerialPort::DataBits parseDataBits(std::string_view field, std::string_view text) {
    if (field == "5") return QSerialPort::Data5;
    if (field == "6") return QSerialPort::Data6;
    if (field == "7") return QSerialPort::Data7;
    if (field == "8") return QSerialPort::Data8;
    refuse(text, "the data bits must be 5, 6, 7 or 8");
}

StopBits parseStopBits(std::string_view field, std::string_view text) {
    if (field == "1") return StopBits::One;
    if (field == "1.5") return StopBits::OneAndHalf;
    if (field == "2") return StopBits::Two;
    refuse(text, "the stop bits must be 1, 1.5 or 2");
}

}  // namespace

SerialSettings parseSerialSettings(std::string_view text) {
    const std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() != 4) refuse(text, "expected baud,parity,databits,stopbits");
    SerialSettings settings;
    settings.baudRate = parseBaudRate(fields[0], text);
    settings.parity = parseParity(fields[1], text);
    settings.dataBits = parseDataBits(fields[2], text);
    settings.stopBits = parseStopBits(fields[3], text);
    return settings;
}

}  // namespace tramlix::qt
