#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "workspace/hex_dump.h"

namespace tramlix::test {

// A hex view's dump written out plainly, line by line, as a reader checks it by eye.
inline std::string PlainDump(std::string_view bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 16) {
        const std::string_view line = bytes.substr(at, 16);
        char pair[4];
        for (unsigned char b : line) {
            std::snprintf(pair, sizeof pair, "%02x ", b);
            out += pair;
        }
        out += std::string((16 - line.size()) * 3, ' ');
        out += "  |  ";
        for (unsigned char b : line) out += HexViewChar(b);
        if (line.size() == 16) out += "\r\n";
    }
    return out;
}

}  // namespace tramlix::test
