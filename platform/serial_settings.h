#pragma once

#include <cstdint>
#include <string_view>

// What every serial object accepts from its setters, checked in one place so
// that the real object and its test fake refuse exactly the same values.
namespace tramlix {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

// A checked settings text such as "9600,n,8,1".
struct SerialSettings {
    std::int32_t baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;  // 5 to 8
    StopBits stopBits = StopBits::One;

    bool operator==(const SerialSettings&) const = default;
};

// "baud,parity,databits,stopbits": baud a positive whole number, parity one of
// n e o m s (either case), data bits 5 to 8, stop bits 1, 1.5 or 2. Throws
// PlatformError of kind RefusedSetting for anything else.
SerialSettings ParseSerialSettings(std::string_view text);

// A UART sends 1.5 stop bits only on 5-bit frames; a device refuses the rest
// when the port opens (or at once on an open port).
bool FrameIsSendable(const SerialSettings& settings);

// The range of each setter; each throws PlatformError (RefusedSetting) naming
// the value and the range.
void CheckHandshaking(std::int32_t mode);  // 0 to 3
void CheckCommPort(int number);            // 1 to 32767
void CheckRThreshold(int threshold);       // 0 to 32767
void CheckInBufferSize(int size);          // 1 to 32767
void CheckOutBufferSize(int size);         // 1 to 32767
void CheckInputMode(int mode);             // 0 or 1
void CheckInBufferCount(int count);        // only 0, which discards

}  // namespace tramlix
