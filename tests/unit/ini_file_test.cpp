/*
 * Tests the profile-string reader and writer against a real file in a fresh temporary folder. The
 * fixture writes raw bytes, reads them back unchanged, reads one key of the "MivraComm" section,
 * and counts folder entries so a leftover temporary file shows up. Table cases cover line-end
 * kinds, trimming, quotes, the 254-character cap, first-match rules for duplicate keys and
 * sections, and comments. Write cases check that every byte outside the changed line survives and
 * that new lines end in CR LF. Further tests cover refused names, replacements that fail and leave
 * the old file, writes through a symbolic link, random garbage input, and a snapshot that keeps
 * answering from the bytes it read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "settings/ini_file.h"
#include "tests/fakes/temp_folder.h"

namespace tramlix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Members are initialised in declaration order, so temp_ must stay declared before folder_ and
// file_, which are derived from its path.
class IniFile : public ::testing::Test {
protected:
    // Truncating means each case starts from exactly its bytes, and binary mode keeps CR and LF as
    // given. ASSERT_TRUE here returns only from Put, not from the calling test.
    void Put(const std::string& bytes) {
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }
    // Reads the file's raw bytes so write cases can compare every byte, line ends included.
    std::string Bytes() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Always reads from the "MivraComm" section of file_.
    std::string Read(const std::string& key, const std::string& dflt = "") const {
        return GetPrivateProfileString("MivraComm", key, dflt, file_);
    }
    // The ini file alone makes 1; any more means a temporary file was left beside it.
    int EntriesInFolder() const {
        return static_cast<int>(std::distance(fs::directory_iterator(folder_), {}));
    }

    test::TempFolder temp_;
    fs::path folder_ = temp_.path();
    fs::path file_ = folder_ / "MivraComm.ini";
};

// All cases reuse the same file, and Put overwrites it before each read.
TEST_F(IniFile, ReadsValues) {
    struct Case {
        const char* what;
        std::string content;
        std::string key;
        std::string expected;  // the default is "dflt"
    };
    // 300 characters, longer than the 254 a read returns, so the long cases expect only the first
    // 254.
    const std::string longValue(300, 'v');
    const Case cases[] = {
        {"CR LF", "[MivraComm]\r\npar5=1\r\n", "par5", "1"},
        {"LF", "[MivraComm]\npar4=9600\n", "par4", "9600"},
        {"lone CR", "[MivraComm]\rpar4=9600\rpar3=n", "par3", "n"},
        {"no final line end", "[MivraComm]\npar5=3", "par5", "3"},
        {"names ignore case", "[mIVRAcOMM]\nPAR5=2\n", "par5", "2"},
        {"trimmed", "  [ MivraComm ] \t\n \t par4 \t=  \t9600 \t \n", "par4", "9600"},
        {"inner blanks kept", "[MivraComm]\nx= a  b \n", "x", "a  b"},
        {"double quotes", "[MivraComm]\nx=\" a b \"\n", "x", " a b "},
        {"single quotes", "[MivraComm]\nx='q'\n", "x", "q"},
        {"unmatched quotes", "[MivraComm]\nx=\"q'\n", "x", "\"q'"},
        {"lone quote", "[MivraComm]\nx=\"\n", "x", "\""},
        {"'=' in value", "[MivraComm]\nx=a=b\n", "x", "a=b"},
        {"empty value", "[MivraComm]\npar5=\npar4=1\n", "par5", ""},
        {"long value", "[MivraComm]\nx=" + longValue + "\n", "x", longValue.substr(0, 254)},
        {"long quoted", "[MivraComm]\nx='" + longValue + "'\n", "x", longValue.substr(0, 254)},
        {"first duplicate", "[MivraComm]\npar5=1\npar5=2\n", "par5", "1"},
        {"first section", "[MivraComm]\na=1\n[MivraComm]\npar5=2\n", "par5", "dflt"},
        {"missing key", "[MivraComm]\npar4=1\n", "par5", "dflt"},
        {"missing section", "[Other]\npar5=1\n", "par5", "dflt"},
        {"other section's key", "[Other]\npar5=9\n[MivraComm]\npar5=1\n[Z]\npar5=7", "par5",
         "1"},
        {"key after section", "[MivraComm]\n[Other]\npar5=1\n", "par5", "dflt"},
        {"key before any section", "par5=1\n[MivraComm]\n", "par5", "dflt"},
        {"comment", "[MivraComm]\n;par5=1\n  ; par5=2\npar5=3\n", "par5", "3"},
        {"line without '='", "[MivraComm]\npar5\n", "par5", "dflt"},
        {"NUL ends the value", "[MivraComm]\npar5=ab\0cd\n"s, "par5", "ab"},
        {"empty file", "", "par5", "dflt"},
    };
    for (const auto& c : cases) {
        Put(c.content);
        EXPECT_EQ(Read(c.key, "dflt"), c.expected) << c.what;
    }
}

// The fixture has not created the file yet. The default is capped at 254 characters just as a
// value is, and a folder, or a path under a missing folder, also gives the default.
TEST_F(IniFile, MissingOrUnreadableFileGivesTheDefault) {
    EXPECT_EQ(Read("par5", "dflt"), "dflt");
    EXPECT_EQ(Read("par5", std::string(300, 'd')), std::string(254, 'd'));
    EXPECT_EQ(GetPrivateProfileString("MivraComm", "par5", "dflt", folder_), "dflt");
    EXPECT_EQ(GetPrivateProfileString("MivraComm", "par5", "dflt", folder_ / "no" / "x.ini"),
              "dflt");
}

// Expected bytes show the rules: lines the writer adds or rewrites end in CR LF; a key joins its
// section after the section's last key line, before trailing blanks and comments; a new section
// follows a blank line; a key is matched without regard to case, and only its first line is
// rewritten, in the caller's spelling.
TEST_F(IniFile, WritesKeepEveryOtherByte) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  // nullopt: no file
        std::string key, value, after;
    };
    const Case cases[] = {
        {"new file", std::nullopt, "par5", "1", "[MivraComm]\r\npar5=1\r\n"},
        {"empty file", "", "par5", "1", "[MivraComm]\r\npar5=1\r\n"},
        {"empty value", std::nullopt, "par5", "", "[MivraComm]\r\npar5=\r\n"},
        {"section appended", "; top\n[Other]\nx=1", "par5", "1",
         "; top\n[Other]\nx=1\r\n\r\n[MivraComm]\r\npar5=1\r\n"},
        {"after a blank last line", "[Other]\r\n\r\n", "par5", "1",
         "[Other]\r\n\r\n[MivraComm]\r\npar5=1\r\n"},
        {"key appended to its section", "[MivraComm]\npar4=9600\n\n;c\n[Other]\nx=1\n", "par5",
         "1", "[MivraComm]\npar4=9600\npar5=1\r\n\n;c\n[Other]\nx=1\n"},
        {"after an unterminated header", "[MivraComm]", "par5", "1",
         "[MivraComm]\r\npar5=1\r\n"},
        {"replaced in place", "[mivracomm]\n  Par5 = 1 \npar5=2\n[Other]\npar5=3", "PAR5", "7",
         "[mivracomm]\nPar5=7\r\npar5=2\n[Other]\npar5=3"},
        {"unterminated last line kept", "[MivraComm]\npar5=1\n[Other]\nx=1", "par5", "2",
         "[MivraComm]\npar5=2\r\n[Other]\nx=1"},
        {"odd lines kept", "\xFF\t junk\r\n;c\r[MivraComm]\n\tpar4 =1\r\n  \n", "par5", "8",
         "\xFF\t junk\r\n;c\r[MivraComm]\n\tpar4 =1\r\npar5=8\r\n  \n"},
        {"CR LF removed from value", std::nullopt, "par5", "1\r\n[Evil]\r\nx=2\n\r",
         "[MivraComm]\r\npar5=1[Evil]x=2\r\n"},
        {"CR LF removed from key", std::nullopt, "par\r\n5", "1", "[MivraComm]\r\npar5=1\r\n"},
    };
    for (const auto& c : cases) {
        // Removing first makes the nullopt cases really start with no file.
        fs::remove(file_);
        if (c.before) Put(*c.before);
        EXPECT_TRUE(WritePrivateProfileString("MivraComm", c.key, c.value, file_)) << c.what;
        EXPECT_EQ(Bytes(), c.after) << c.what;
        EXPECT_EQ(EntriesInFolder(), 1) << c.what << ": no temporary file left";
    }
    // Line breaks stripped from the value leave "[Evil]" inside par5's value, so no such section
    // exists.
    EXPECT_EQ(GetPrivateProfileString("Evil", "x", "none", file_), "none");
}

// Each round rewrites par4 while par5 already follows it. The values include an empty one, the
// 254-character maximum and bytes above 0x7F.
TEST_F(IniFile, WrittenValuesReadBack) {
    const std::string values[] = {"9600", "", "a b", std::string(254, 'z'), "\xE9\x80"};
    for (const auto& value : values) {
        ASSERT_TRUE(WritePrivateProfileString("MivraComm", "par4", value, file_));
        ASSERT_TRUE(WritePrivateProfileString("MivraComm", "par5", "1", file_));
        EXPECT_EQ(Read("par4"), value);
        EXPECT_EQ(Read("par5"), "1");
    }
}

// Refused: an empty or blank key, a key holding '=', one that looks like a header or a comment, an
// empty section name, one holding ']', and one made only of line breaks. The file must stay byte
// for byte as it was.
TEST_F(IniFile, RefusesNamesThatWouldNotReadBack) {
    Put("[MivraComm]\r\npar5=1\r\n");
    const std::pair<std::string, std::string> names[] = {
        {"MivraComm", ""}, {"MivraComm", " \t"}, {"MivraComm", "a=b"}, {"MivraComm", "[x]"},
        {"MivraComm", ";x"}, {"", "par5"}, {"Mivra]Comm", "par5"}, {"\r\n", "par5"},
    };
    for (const auto& [section, key] : names) {
        EXPECT_FALSE(WritePrivateProfileString(section, key, "2", file_)) << section << key;
        EXPECT_EQ(Bytes(), "[MivraComm]\r\npar5=1\r\n");
    }
}

// Targets are the folder itself, a path in a missing folder and a path under a regular file; none
// can be written, and nothing new may appear in the folder.
TEST_F(IniFile, FailedWriteLeavesTheOldFileIntact) {
    const std::string old = "[MivraComm]\r\npar5=1\r\n";
    const std::pair<const char*, fs::path> targets[] = {
        {"a folder", folder_},
        {"in a missing folder", folder_ / "no" / "x.ini"},
        {"under a file", file_ / "x.ini"},
    };
    for (const auto& [what, target] : targets) {
        Put(old);
        EXPECT_FALSE(WritePrivateProfileString("MivraComm", "par5", "2", target)) << what;
        EXPECT_EQ(Bytes(), old) << what;
        EXPECT_EQ(EntriesInFolder(), 1) << what;
    }
}

// Root may write a read-only file, so the replacement is made to fail another way: the
// name leaves no room for the temporary file's.
TEST_F(IniFile, FileThatCannotBeReplacedStaysAsItWas) {
    const long longest = ::pathconf(folder_.c_str(), _PC_NAME_MAX);  // 255 on most file systems
    ASSERT_GT(longest, 4);
    // With the limit at 255, 251 'n' plus ".ini" fills it exactly, so any longer name beside it
    // fails; the ASSERT_GT above keeps the subtraction from wrapping.
    file_ = folder_ / (std::string(static_cast<std::size_t>(longest) - 4, 'n') + ".ini");
    const std::string old = "[MivraComm]\r\npar5=1\r\n";
    Put(old);
    ASSERT_EQ(Bytes(), old);
    EXPECT_FALSE(WritePrivateProfileString("MivraComm", "par5", "2", file_));
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(EntriesInFolder(), 1);
    EXPECT_EQ(Read("par5"), "1");
}

// The link must survive as a link and the new value land in its target. The test is skipped where
// links cannot be made.
TEST_F(IniFile, WritesThroughASymbolicLink) {
    const fs::path target = folder_ / "elsewhere.ini";
    std::ofstream(target, std::ios::binary) << "[MivraComm]\r\npar5=1\r\n";
    std::error_code ec;
    fs::create_symlink(target, file_, ec);
    if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
    EXPECT_TRUE(WritePrivateProfileString("MivraComm", "par5", "2", file_));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(GetPrivateProfileString("MivraComm", "par5", "", target), "2");
}

// The fixed seed gives the same bytes every run, and each call restarts the generator, so calls of
// the same size repeat. Every byte value, NUL included, can occur.
std::string Garbage(std::size_t size) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(rng));
    return bytes;
}

// For each broken file, a write of par4 must succeed and read back, and par5 must read the same
// before and after it, so the write disturbs nothing else.
TEST_F(IniFile, BrokenFilesReadAndWriteSafely) {
    struct Case {
        const char* what;
        std::string content;
        std::string par5;  // what reading par5 gives; the default is "dflt"
    };
    const std::string mega(1 << 20, 'x');
    const Case cases[] = {
        {"binary garbage", Garbage(1 << 16), "dflt"},
        {"garbage around", Garbage(4096) + "\n[MivraComm]\npar5=1\n" + Garbage(4096), "1"},
        {"NUL bytes", "\0\0\n[MivraComm]\0\npar5=\0x\n[MivraComm]\npar5=1\n"s, ""},
        {"no section", "par5=1\npar4=2\n", "dflt"},
        {"duplicate keys", "[MivraComm]\npar5=\npar5=2\n", ""},
        {"1 MB value", "[MivraComm]\npar5=" + mega + "\npar4=2\n", mega.substr(0, 254)},
        {"1 MB line", mega + "\n[MivraComm]\n" + mega + "=\npar5=1", "1"},
        {"unclosed header", "[MivraComm\npar5=1\n", "dflt"},
    };
    for (const auto& c : cases) {
        Put(c.content);
        EXPECT_EQ(Read("par5", "dflt"), c.par5) << c.what;
        EXPECT_TRUE(WritePrivateProfileString("MivraComm", "par4", "9", file_)) << c.what;
        EXPECT_EQ(Read("par4"), "9") << c.what;
        EXPECT_EQ(Read("par5", "dflt"), c.par5) << c.what << " after a write";
    }
}

// The cases show that section and key names are matched without regard to case, the key " par4 "
// is trimmed, blanks and quotes around a value are removed, the first duplicate key wins, and the
// second "mivracomm" section is never consulted.
TEST_F(IniFile, ASnapshotAnswersAsTheFileReadWhenItWasTaken) {
    Put("[Other]\r\npar5=9\r\n[MivraComm]\r\npar5= \"1\" \r\nPAR4=9600\r\npar5=2\r\n"
        "[mivracomm]\r\npar3=e\r\n");
    ProfileSnapshot snapshot(file_);
    Put("[MivraComm]\r\npar5=changed\r\n");  // for the next read, not this one
    struct Case {
        const char* section;
        const char* key;
        const char* expected;  // the default is "dflt"
    };
    const Case cases[] = {
        {"MivraComm", "par5", "1"},    {"mivraCOMM", " par4 ", "9600"}, {"Other", "par5", "9"},
        {"MivraComm", "par3", "dflt"}, {"Missing", "par5", "dflt"},     {"Other", "par4", "dflt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snapshot.GetString(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
    // The file itself now reads the new value, while the snapshot taken earlier answered with the
    // old one.
    EXPECT_EQ(Read("par5"), "changed");
    fs::remove(file_);
    // A snapshot of a missing file answers with the default.
    EXPECT_EQ(ProfileSnapshot(file_).GetString("MivraComm", "par5", "dflt"), "dflt");
}

}  // namespace
}  // namespace tramlix
