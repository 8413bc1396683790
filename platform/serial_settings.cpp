/*
 * Turns a "baud,parity,databits,stopbits" text into SerialSettings, and checks the ranges of the
 * port's other setters, refusing bad values with a PlatformError of kind RefusedSetting.
 * ParseSerialSettings splits the text at commas, requires exactly four fields and hands each one
 * to its own parser. Each parser either returns the value or calls Refuse with the whole text, so
 * the message quotes what was given. The Check functions share RequireRange, whose message names
 * the setting, the value and the bounds. FrameIsSendable is separate from parsing, so
 * "9600,n,8,1.5" parses even though that frame cannot be sent.
 */
#include "platform/serial_settings.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace tramlix {
namespace {

// Every comma starts a field, so empty fields survive: "9600,,8,1" gives four fields with an empty
// second one, and "" gives one empty field. The last field runs to the end because substr clamps
// npos.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

[[noreturn]] void Refuse(std::string_view text, std::string_view why) {
    throw PlatformError(ErrorKind::RefusedSetting,
                        "Invalid port settings \"" + std::string(text) + "\": " + std::string(why));
}

std::int32_t ParseBaudRate(std::string_view field, std::string_view text) {
    std::int32_t baud = 0;
    // from_chars fails on text too large for 32 bits, such as "99999999999". The end check refuses
    // trailing text such as "9600x". Because the type is signed, "-5" reads as a number, and the
    // baud <= 0 test refuses it along with "0".
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), baud);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || baud <= 0)
        Refuse(text, "the baud rate must be a positive whole number");
    return baud;
}

Parity ParseParity(std::string_view field, std::string_view text) {
    // Only a single letter is taken, so "none" and "" are refused.
    if (field.size() == 1) {
        switch (field[0]) {
        case 'n': case 'N': return Parity::None;
        case 'e': case 'E': return Parity::Even;
        case 'o': case 'O': return Parity::Odd;
        case 'm': case 'M': return Parity::Mark;
        case 's': case 'S': return Parity::Space;
        default: break;
        }
    }
    Refuse(text, "the parity must be one of n, e, o, m, s");
}

int ParseDataBits(std::string_view field, std::string_view text) {
    // Subtracting '0' turns the digit character into its number: '7' gives 7.
    if (field.size() == 1 && field[0] >= '5' && field[0] <= '8') return field[0] - '0';
    Refuse(text, "the data bits must be 5, 6, 7 or 8");
}

StopBits ParseStopBits(std::string_view field, std::string_view text) {
    // These are exact text comparisons, so "1.0" or "2 " with a trailing space is refused.
    if (field == "1") return StopBits::One;
    if (field == "1.5") return StopBits::OneAndHalf;
    if (field == "2") return StopBits::Two;
    Refuse(text, "the stop bits must be 1, 1.5 or 2");
}

void RequireRange(int value, int low, int high, const char* what) {
    // Both bounds are inclusive: CheckInputMode accepts 0 and 1 and refuses 2.
    if (value < low || value > high)
        throw PlatformError(ErrorKind::RefusedSetting,
                            std::string("Invalid ") + what + " " + std::to_string(value) + ": expected " +
                                std::to_string(low) + " to " + std::to_string(high));
}

}  // namespace

SerialSettings ParseSerialSettings(std::string_view text) {
    const std::vector<std::string_view> fields = SplitFields(text);
    if (fields.size() != 4) Refuse(text, "expected baud,parity,databits,stopbits");
    SerialSettings settings;
    settings.baudRate = ParseBaudRate(fields[0], text);
    settings.parity = ParseParity(fields[1], text);
    settings.dataBits = ParseDataBits(fields[2], text);
    settings.stopBits = ParseStopBits(fields[3], text);
    return settings;
}

bool FrameIsSendable(const SerialSettings& settings) {
    return settings.stopBits != StopBits::OneAndHalf || settings.dataBits == 5;
}

void CheckHandshaking(std::int32_t mode) { RequireRange(mode, 0, 3, "handshaking"); }
void CheckCommPort(int number) { RequireRange(number, 1, 32767, "port number"); }
void CheckRThreshold(int threshold) { RequireRange(threshold, 0, 32767, "receive threshold"); }
void CheckInBufferSize(int size) { RequireRange(size, 1, 32767, "receive buffer size"); }
void CheckOutBufferSize(int size) { RequireRange(size, 1, 32767, "send buffer size"); }
void CheckInputMode(int mode) { RequireRange(mode, 0, 1, "input mode"); }

void CheckInBufferCount(int count) {
    if (count != 0)
        throw PlatformError(ErrorKind::RefusedSetting,
                            "Invalid waiting-byte count " + std::to_string(count) +
                                ": only 0 (discard) is possible");
}

}  // namespace tramlix
