#pragma once

#include <array>

namespace tramlix {

// The bytes that make up a word for the pane's word moves and double-click:
// the Windows-1252 characters that are letters or numbers (in Unicode's sense,
// so also "ƒ", "Š", "ª", "²", "¼" and the accented letters), and "_".
inline constexpr std::array<unsigned char, 256> kPaneWordBytes = {
    0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,  // 00
    0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,  // 10
    0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,  // 20
    1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,  // 30
    0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,  // 40
    1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,1,  // 50
    0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,  // 60
    1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,  // 70
    0,0,0,1,0,0,0,0,1,0,1,0,1,0,1,0,  // 80
    0,0,0,0,0,0,0,0,0,0,1,0,1,0,1,1,  // 90
    0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,  // A0
    0,0,1,1,0,1,0,0,0,1,1,0,1,1,1,0,  // B0
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,  // C0
    1,1,1,1,1,1,1,0,1,1,1,1,1,1,1,1,  // D0
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,  // E0
    1,1,1,1,1,1,1,0,1,1,1,1,1,1,1,1,  // F0
};

constexpr bool IsPaneWordByte(char byte) { return kPaneWordBytes[static_cast<unsigned char>(byte)] != 0; }

}  // namespace tramlix
