#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions and check codes on byte strings: every char is one byte, 0..255.
namespace tramlix {

// Each byte as a blank and two upper-case hex digits: "AB" -> " 41 42".
std::string Hexconvert(std::string_view str);
// As Hexconvert, but bytes 33..125 stay themselves: "AB C~" -> " A B 20 C 7E".
std::string HEXASCIIconvert(std::string_view str);
// Packed hex digit pairs to bytes, pair by pair from the start; within a pair,
// blanks, tabs and line feeds are ignored and the first non-digit ends the number.
std::string HexToChar(std::string_view Data);
// sText without any occurrence of sChar.
std::string RemoveChar(std::string_view sText, std::string_view sChar);
// XOR of all bytes: mode 1 the byte itself, mode 2 its two hex digits, else "".
std::string GetBCC(std::string_view strSource, int bytBCCByte);
// Base-2 digits of DeciValue, NoOfBits wide; NoOfBits grows by 8 until the value fits.
std::string DecToBin(std::int32_t DeciValue, int& NoOfBits);
// The sum of all bytes modulo 256, as one byte.
std::string CheckSum(std::string_view Data);

}  // namespace tramlix
