#include "settings/ini_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "settings/ini_lines.h"

namespace tramlix {
namespace {

namespace fs = std::filesystem;

using namespace ini_detail;

constexpr std::string_view kNewLine = "\r\n";

struct Line {
    std::string_view body;
    std::string_view end;  // "\r\n", "\n", "\r", or empty on an unterminated last line
};

// CR LF, a lone LF and a lone CR each end a line.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t stop = std::min(text.find_first_of("\r\n", pos), text.size());
        std::size_t next = stop;
        if (stop < text.size()) next += (text.compare(stop, 2, kNewLine) == 0) ? 2 : 1;
        lines.push_back({text.substr(pos, stop - pos), text.substr(stop, next - stop)});
        pos = next;
    }
    return lines;
}

// Where a section and its key lie among the lines; npos for what is not there.
struct Place {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t header = npos;
    std::size_t key = npos;
    std::size_t lastKey = npos;  // the section's last key line, else its header
};

// Only the first section of the name counts, as for the Windows functions.
Place Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i].body);
        if (place.header == Place::npos) {
            if (name && SameName(*name, section)) place.header = place.lastKey = i;
            continue;
        }
        if (name) break;
        const auto keyLine = ParseKeyLine(lines[i].body);
        if (!keyLine) continue;
        place.lastKey = i;
        if (SameName(keyLine->name, key)) {
            place.key = i;
            break;
        }
    }
    return place;
}

std::string WithoutLineBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

bool StorableSection(std::string_view name) {
    return !Trim(name).empty() && name.find(']') == std::string_view::npos;
}

// A key that would read back as a different line (a header, a comment, another key).
bool StorableKey(std::string_view name) {
    const std::string_view t = Trim(name);
    return !t.empty() && t.front() != '[' && t.front() != ';' &&
           name.find('=') == std::string_view::npos;
}

// The file's new text: the key line replaced, or added to its section, or the section
// added at the end.
std::string Edited(std::string_view text, std::string_view section, std::string_view key,
                   std::string_view value) {
    const std::vector<Line> lines = SplitLines(text);
    const Place place = Locate(lines, section, key);
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 16);
    // Only a line that something follows gets a line end added to it.
    auto startLine = [&] {
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') out.append(kNewLine);
    };
    auto appendKeyLine = [&](std::string_view name) {
        startLine();
        out.append(name).append("=").append(value).append(kNewLine);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == place.key) {
            appendKeyLine(ParseKeyLine(lines[i].body)->name);  // keeps the file's spelling
            continue;
        }
        out.append(lines[i].body).append(lines[i].end);
        if (i == place.lastKey && place.key == Place::npos) appendKeyLine(key);
    }
    if (place.header == Place::npos) {
        startLine();
        if (!lines.empty() && !Trim(lines.back().body).empty()) out.append(kNewLine);
        out.append("[").append(section).append("]").append(kNewLine);
        appendKeyLine(key);
    }
    return out;
}

fs::path TempBeside(const fs::path& file) {
    std::random_device entropy;
    const std::uint64_t tag = (std::uint64_t{entropy()} << 32) ^ entropy();
    std::ostringstream suffix;
    suffix << '.' << std::hex << tag << ".tmp";
    fs::path temp = file;
    temp += suffix.str();
    return temp;
}

// Writes a temporary file beside `file`, then renames it over `file`.
bool ReplaceFile(fs::path file, std::string_view bytes, bool existed) {
    std::error_code ec;
    if (fs::is_symlink(file, ec)) file = fs::weakly_canonical(file);  // keep the link
    const fs::path temp = TempBeside(file);
    if (!ini_detail::WriteNewFileDurably(temp, bytes)) return false;
    if (existed) {
        const auto perms = fs::status(file, ec).permissions();
        if (!ec) fs::permissions(temp, perms, ec);  // best effort: keep the file's mode
    }
    fs::rename(temp, file, ec);
    if (!ec) return true;
    fs::remove(temp, ec);
    return false;
}

// A file marked read-only is not replaced behind its owner's back.
bool IsWritable(const fs::path& file) {
    std::ofstream probe(file, std::ios::binary | std::ios::app);
    return static_cast<bool>(probe);
}

}  // namespace

ProfileSnapshot::ProfileSnapshot(fs::path file) : file_(std::move(file)) {
    try {
        std::string bytes;
        if (ReadRegularFile(file_, bytes)) snapshot_.emplace(std::move(bytes));
    } catch (const std::exception&) {  // out of memory on an absurd file: it reads as empty
    }
}

std::string ProfileSnapshot::GetString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) {
    try {
        if (snapshot_)
            if (const auto value = snapshot_->Find(Trim(section), Trim(key))) return ValueRead(*value);
        return Limited(defaultValue);
    } catch (const std::exception&) {
        return Limited(defaultValue);
    }
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const fs::path& file) {
    return ProfileSnapshot(file).GetString(section, key, defaultValue);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const fs::path& file) {
    try {
        const std::string sectionName = WithoutLineBreaks(section);
        const std::string keyName = WithoutLineBreaks(key);
        if (!StorableSection(sectionName) || !StorableKey(keyName)) return false;
        std::error_code ec;
        const bool existed = fs::exists(file, ec);
        if (ec) return false;
        std::string text;
        if (existed && (!ReadRegularFile(file, text) || !IsWritable(file))) return false;
        const std::string edited =
            Edited(text, Trim(sectionName), Trim(keyName), WithoutLineBreaks(value));
        return ReplaceFile(file, edited, existed);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tramlix
