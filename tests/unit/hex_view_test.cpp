/*
 * Tests the hex view load. LoadHexView picks a file through the open dialog and clicks LdHexView,
 * and TxtDisp2 ends up with a dump in 71-byte lines. Each line holds 16 bytes as lower-case hex, a
 * bar at 0-based column 50 and the bytes as characters after it. The file is read in blocks of
 * kHexBlockSize while a progress window shows a percentage, with yields counted by messageLoop.
 * Hooks in atYield click Stop or Exit, shrink the file, start a nested load or receive data in
 * mid-load. Other tests check failed loads, the dialog's options, the status line, the progress
 * window's placement and that no file stays open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "platform/path_text.h"
#include "tests/fakes/plain_dump.h"
#include "tests/unit/window_fixture.h"
#include "workspace/hex_dump.h"

namespace tramlix::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// With first 1, i=0 gives 2 and i=254 gives 1 again, so values cycle through 1..255 and a
// 1024-byte run holds every nonzero value.
std::string Bytes(std::size_t count, unsigned char first = 1) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((first + i) % 255 + 1);  // never 0
    return bytes;
}

class HexViewTest : public WindowTest {
protected:
    // A known status caption lets tests check the " | path" that each load appends.
    HexViewTest() { w.CNTStatus.setCaption("status"); }

    std::filesystem::path File(std::string_view name, std::string_view contents) {
        const auto path = folder / name;
        WriteFile(path, contents);
        return path;
    }
    // "LoadFile (Hex View)" with this file chosen in the dialog.
    void LoadHexView(const std::filesystem::path& path) {
        w.dialogs.chosenFile = path;
        w.LdHexView.Click();
    }
    // Files this process holds open.
    static std::size_t OpenFiles() {
        // Each entry is an open descriptor, including the one the iterator opens itself, so only a
        // comparison between two calls means anything.
        const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
        return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
    }
    std::string LastPercent() const {
        // Searches the caption history from the newest, since the final caption may be a
        // completion text rather than a percentage.
        for (auto it = w.lblProgress.captions.rbegin(); it != w.lblProgress.captions.rend(); ++it)
            if (it->ends_with("%  Complete")) return *it;
        return {};
    }
};

struct DumpCase {
    std::string name;
    std::string contents;
    std::string dump;
};

void PrintTo(const DumpCase& c, std::ostream* os) { *os << c.name; }

class HexViewDumps : public HexViewTest, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(HexViewDumps, ShowsTheFileAsLinesOf16Bytes) {
    const DumpCase& c = GetParam();
    LoadHexView(File("file.bin", c.contents));
    EXPECT_EQ(Pane(), c.dump);
    // Built in growable memory, reserved once to the most the file can take.
    EXPECT_EQ(w.TxtDisp2.bufferCapacity, HexDumpSize(c.contents.size()));
    EXPECT_TRUE(logic.state().HexViewLoaded);
    EXPECT_TRUE(globals.LoadDone);
    EXPECT_FALSE(w.frmProgress.visible());
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

const std::string k16 = "0123456789abcdef";
const std::string kTableBytes("\x00\x20\x7F\x80\x81\x8D\x90\x9D\x9E\x21\x7E\x82\x8C\x91\x9C\x9F\xFF", 17);
const std::string k1024 = Bytes(1024);

// A line of fewer than 16 bytes pads its hex part with spaces so the bar stays in column 50: one
// byte is "41" plus 48 spaces. The last line has no line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexViewDumps,
    ::testing::Values(
        DumpCase{"Empty", "", ""},
        DumpCase{"OneByte41", "A", "41" + std::string(48, ' ') + "|  A"},
        DumpCase{"SixteenBytes", k16,
                 "30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66   |  0123456789abcdef\r\n"},
        DumpCase{"SeventeenBytes", k16 + "g",
                 "30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66   |  0123456789abcdef\r\n"
                 "67" + std::string(48, ' ') + "|  g"},
        DumpCase{"TwentyEndingInFourZeros", k16 + std::string(4, '\0'), PlainDump(k16 + std::string(4, '\0'))},
        DumpCase{"FiveHundredZeros", std::string(500, '\0'), PlainDump(std::string(500, '\0'))},
        DumpCase{"Block", k1024, PlainDump(k1024)},
        DumpCase{"BlockAndOneByte", k1024 + "z", PlainDump(k1024 + "z")},
        DumpCase{"TwoBlocksEndingInZeros", k1024 + std::string(1000, 'x') + std::string(24, '\0'),
                 PlainDump(k1024 + std::string(1000, 'x') + std::string(24, '\0'))},
        DumpCase{"CharacterTable", kTableBytes,
                 "00 20 7f 80 81 8d 90 9d 9e 21 7e 82 8c 91 9c 9f   |  .........!~\x82\x8C\x91\x9C\x9F\r\n"
                 "ff" + std::string(48, ' ') + "|  \xFF"}),
    [](const auto& info) { return info.param.name; });

// 71 is 47 hex characters, 3 spaces, the bar, 2 spaces, 16 characters and "\r\n"; the second
// line's bar is at 71 + 50.
TEST_F(HexViewTest, DumpLinesAre71BytesWithTheBarInColumn51) {
    LoadHexView(File("file.bin", k16 + "abc"));
    const std::string pane = Pane();
    EXPECT_EQ(pane.find("\r\n"), kHexLineSize - 2);
    EXPECT_EQ(pane.find('|', kHexLineSize) - kHexLineSize, 50u);
    EXPECT_EQ(pane.find('|'), 50u);
}

TEST_F(HexViewTest, CommandSetsTheDialogTheFontAndTheStatusLine) {
    const auto path = File("file.bin", "A");
    w.TxtDisp2.setText("old");
    LoadHexView(path);
    ASSERT_EQ(w.dialogs.fileDialogs.size(), 1u);
    const ShownFileDialog& shown = w.dialogs.fileDialogs[0];
    EXPECT_EQ(shown.kind, "open");
    EXPECT_EQ(shown.options.defaultExt, ".*");
    EXPECT_EQ(shown.options.filter, "All files (*.*)|*.*|");
    EXPECT_EQ(shown.options.flags, 2052);
    EXPECT_EQ(w.TxtDisp2.fontSize, 12);
    EXPECT_EQ(w.TxtDisp2.fontName, "Courier New");
    EXPECT_EQ(w.TxtDisp2.fitColumns, 69u) << "a dump line whole on its row";
    EXPECT_EQ(w.CNTStatus.caption(), "status | " + PathText(path));
    // A one-byte file leaves the bar at its maximum of 1.
    EXPECT_EQ(w.prgProgress.max(), 1);
    EXPECT_EQ(w.prgProgress.value(), 1);
}

TEST_F(HexViewTest, EmptyFileEndsWithDataLoaded) {
    LoadHexView(File("empty.bin", ""));
    EXPECT_EQ(Pane(), "");
    EXPECT_EQ(w.lblProgress.caption(), "Data loaded, formating...");
    EXPECT_TRUE(logic.state().HexViewLoaded);
}

TEST_F(HexViewTest, CancelChangesNothingAlsoAfterALoad) {
    LoadHexView(File("file.bin", "A"));
    const std::string pane = Pane(), status = w.CNTStatus.caption();
    // Cleared by hand so the check below shows that a cancelled dialog does not set it.
    State().HexViewLoaded = false;
    // An empty path is the dialog being cancelled.
    LoadHexView({});
    EXPECT_EQ(Pane(), pane);
    EXPECT_EQ(w.CNTStatus.caption(), status);
    EXPECT_FALSE(logic.state().HexViewLoaded);
    // The dialog started with the name it kept.
    EXPECT_EQ(w.dialogs.fileDialogs.back().options.fileName, folder / "file.bin");
}

struct PercentCase {
    int blocks;
    std::string lastPercent;
    std::string finalCaption;
};

void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.blocks << " blocks"; }

class HexViewPercent : public HexViewTest, public ::testing::WithParamInterface<PercentCase> {};

// The label shows the integer part of a running float sum, which falls just short
// of 100 for some block counts.
TEST_P(HexViewPercent, LastLabelOfALoad) {
    const PercentCase& c = GetParam();
    // A file of (blocks - 1) whole blocks is expected to yield `blocks` times, one more than its
    // whole blocks; 1 is an empty file.
    LoadHexView(File("file.bin", Bytes((c.blocks - 1) * kHexBlockSize)));
    EXPECT_EQ(LastPercent(), c.lastPercent);
    EXPECT_EQ(w.lblProgress.caption(), c.finalCaption);
    EXPECT_EQ(w.messageLoop.yields, c.blocks);
}

const std::string kLoaded = "Data loaded, formating...";

// For 6 and 13 blocks the sum stops at 99, and the final caption then stays at that percentage
// instead of the loaded text.
INSTANTIATE_TEST_SUITE_P(Cases, HexViewPercent,
                         ::testing::Values(PercentCase{1, "100%  Complete", kLoaded},
                                           PercentCase{2, "100%  Complete", kLoaded},
                                           PercentCase{3, "100%  Complete", kLoaded},
                                           PercentCase{4, "100%  Complete", kLoaded},
                                           PercentCase{5, "100%  Complete", kLoaded},
                                           PercentCase{6, "99%  Complete", "99%  Complete"},
                                           PercentCase{13, "99%  Complete", "99%  Complete"}),
                         [](const auto& info) { return std::to_string(info.param.blocks) + "Blocks"; });

TEST_F(HexViewTest, AbortAtBlock3Of10ShowsBlocks1To3) {
    // Nine whole blocks and 100 bytes make ten blocks, the last partial.
    const std::string contents = Bytes(9 * kHexBlockSize + 100);
    bool refused = false, shownWhenAsked = false;
    const auto unload = w.frmProgress.Unload;
    // Wraps the form's Unload to record, when Stop asks the window to close, whether the close was
    // refused and whether the window was still shown.
    w.frmProgress.Unload = [&](bool& cancel) {
        unload(cancel);
        refused = cancel;
        shownWhenAsked = w.frmProgress.visible();
    };
    // Stop at the third yield: the pane holds the dump of the first three blocks and nothing more
    // is read.
    w.messageLoop.atYield[3] = [&] { w.cmdStop.Click(); };
    const auto path = File("file.bin", contents);
    const std::size_t openBefore = OpenFiles();
    LoadHexView(path);

    EXPECT_EQ(Pane(), PlainDump(contents.substr(0, 3 * kHexBlockSize)));
    EXPECT_EQ(w.messageLoop.yields, 3);
    EXPECT_EQ(w.frmProgress.closeRequests, 1);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(shownWhenAsked);
    EXPECT_EQ(w.lblProgress.caption(), "File Aborted, formating...");
    EXPECT_FALSE(w.frmProgress.visible());
    EXPECT_TRUE(globals.LoadDone);
    // Cleared when a load stops early, unlike the last-block case below, where it stays set.
    EXPECT_FALSE(globals.AbortLoad);
    EXPECT_EQ(OpenFiles(), openBefore);
}

TEST_F(HexViewTest, ExitDuringALoadStopsItAtOnce) {
    const std::string contents = Bytes(9 * kHexBlockSize + 100);
    // Exit at the third yield ends the program once, with no message and the file closed.
    w.messageLoop.atYield[3] = [&] { w.BtnEXIT.Click(); };
    const auto path = File("file.bin", contents);
    const std::size_t openBefore = OpenFiles();
    LoadHexView(path);

    EXPECT_EQ(w.program.ends, 1);
    EXPECT_EQ(w.messageLoop.yields, 3) << "no block is read after the exit";
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
    EXPECT_FALSE(w.frmProgress.visible());
    EXPECT_EQ(OpenFiles(), openBefore);
}

TEST_F(HexViewTest, AbortDuringTheLastBlockShowsTheWholeFile) {
    const std::string contents = Bytes(9 * kHexBlockSize + 100);
    // The tenth yield is the last block's, so the whole file is already read when Stop comes and
    // no close is asked.
    w.messageLoop.atYield[10] = [&] { w.cmdStop.Click(); };
    LoadHexView(File("file.bin", contents));
    EXPECT_EQ(Pane(), PlainDump(contents));
    EXPECT_TRUE(globals.AbortLoad);  // until the next load
    EXPECT_EQ(w.lblProgress.caption(), "File Aborted, formating...");
    EXPECT_EQ(w.frmProgress.closeRequests, 0);

    LoadHexView(File("next.bin", "A"));
    EXPECT_FALSE(globals.AbortLoad);
    EXPECT_EQ(Pane(), PlainDump("A"));
}

// A file that shrinks while it loads ends where its bytes end, without
// padding. The file is read ahead 1 MiB at a time, so it shrinks past that.
TEST_F(HexViewTest, FileThatShrinksDuringTheLoadShowsWhatItHeld) {
    // 3072 blocks, cut at the second yield to 1024 blocks plus 10 bytes, so 1025 yields and a dump
    // of exactly those bytes.
    const std::string contents = Bytes(3 * 1024 * kHexBlockSize);
    const auto path = File("file.bin", contents);
    const std::size_t kept = 1024 * kHexBlockSize + 10;
    w.messageLoop.atYield[2] = [&] { std::filesystem::resize_file(path, kept); };
    LoadHexView(path);
    // == rather than EXPECT_EQ so a failure does not print dumps of several mebibytes.
    EXPECT_TRUE(Pane() == PlainDump(contents.substr(0, kept)));
    EXPECT_EQ(w.messageLoop.yields, 1025);
    EXPECT_TRUE(globals.LoadDone);
}

// A load that fails names the path and the reason once the file is closed and
// the progress window gone; the display keeps the empty text of the command.
class HexViewFailure : public HexViewTest {
protected:
    void ExpectFailedLoad(const std::filesystem::path& path, const std::string& reason) {
        w.TxtDisp2.setText("received");
        const std::size_t openBefore = OpenFiles();
        bool releasedFirst = false;
        // Runs while the message box is up and records whether the file was already closed and the
        // progress window hidden by then.
        w.dialogs.whileShown = [&] { releasedFirst = OpenFiles() == openBefore && !w.frmProgress.visible(); };
        LoadHexView(path);
        ASSERT_EQ(w.dialogs.messages.size(), 1u);
        const ShownMessage& shown = w.dialogs.messages[0];
        EXPECT_THAT(shown.text, HasSubstr("\"" + PathText(path) + "\": " + reason));
        EXPECT_EQ(shown.title, "LoadFile (Hex View)");
        EXPECT_EQ(shown.icon, MsgBoxIcon::Critical);
        EXPECT_TRUE(releasedFirst);
        // The command cleared the pane before the load failed, so "received" is gone.
        EXPECT_EQ(Pane(), "");
        EXPECT_EQ(w.TxtDisp2.fontName, "Courier New");
        EXPECT_EQ(w.CNTStatus.caption(), "status | " + PathText(path));
        EXPECT_FALSE(w.frmProgress.visible());
        EXPECT_TRUE(logic.state().HexViewLoaded);
        // HexViewLoaded is set even when the load fails; LoadDone is not.
        EXPECT_FALSE(globals.LoadDone);
    }
};

TEST_F(HexViewFailure, MissingFile) {
    ExpectFailedLoad(folder / "missing.bin", "No such file or directory.");
    // The open fails before the progress window is ever loaded.
    EXPECT_FALSE(w.frmProgress.loaded);  // never shown
}

TEST_F(HexViewFailure, Folder) { ExpectFailedLoad(folder.path(), "Is a directory."); }

// Without a writer, opening a FIFO to read would wait for one.
TEST_F(HexViewFailure, FifoIsRefusedWithoutWaiting) {
    // Mode 0600 and no writer: the load must refuse the FIFO by its type instead of opening it.
    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ExpectFailedLoad(fifo, "Not a regular file.");
}

// A dump needs about 4.4 times the file in memory; one that can't have it is a
// failed load, found out before any memory is taken.
TEST_F(HexViewFailure, DumpThatCannotFitInMemory) {
    const auto path = folder / "huge.bin";
    WriteFile(path, "");
    // 2^40 bytes, sparse, so only the size check can refuse it; the message gives the need in MiB.
    std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // sparse: takes no disk
    ExpectFailedLoad(path, "The hex view needs ");
    EXPECT_THAT(w.dialogs.messages[0].text, HasSubstr(" MiB of memory, but only "));
}

TEST_F(HexViewTest, TwoLoadsExtendTheStatusLineTwice) {
    const auto first = File("one.bin", "1"), second = File("two.bin", "2");
    LoadHexView(first);
    LoadHexView(second);
    EXPECT_EQ(w.CNTStatus.caption(), "status | " + PathText(first) + " | " + PathText(second));
    EXPECT_EQ(Pane(), PlainDump("2"));
    EXPECT_EQ(w.frmProgress.moves, 1);  // placed once, at its first use
}

TEST_F(HexViewTest, ProgressWindowIsPlacedAboveTheScreensCentre) {
    LoadHexView(File("file.bin", "A"));
    // Left is (19200 - 3975) / 2 = 7612; top is (15360 - 1710) / 2 - 500 = 6325.
    EXPECT_EQ(w.frmProgress.left, (19200 - 3975) / 2);
    EXPECT_EQ(w.frmProgress.top, (15360 - 1710) / 2 - 500);
}

TEST_F(HexViewTest, ProgressWindowRefusesToCloseDuringALoad) {
    bool refusedDuring = false;
    w.messageLoop.atYield[1] = [&] {
        // A Close during the load must leave the window both shown and loaded; after the load, the
        // same call unloads it.
        w.frmProgress.Close();
        refusedDuring = w.frmProgress.visible() && w.frmProgress.loaded;
    };
    LoadHexView(File("file.bin", "A"));
    EXPECT_TRUE(refusedDuring);
    w.frmProgress.Close();
    EXPECT_FALSE(w.frmProgress.loaded);  // after a load it may close
}

TEST_F(HexViewTest, NestedLoadShowsItsDumpThenTheFirstLoadReplacesIt) {
    // The outer file is three whole blocks, so four yields of its own. At its second yield the
    // inner load runs and takes yield 3, and the outer load resumes at 4 and 5.
    const std::string outer = Bytes(3 * kHexBlockSize), inner = "inner";
    const auto outerPath = File("outer.bin", outer), innerPath = File("inner.bin", inner);
    std::string paneAfterInner;
    bool hiddenAfterInner = false, doneAfterInner = false;
    w.messageLoop.atYield[2] = [&] { LoadHexView(innerPath); };  // yield 3 is the inner load's
    // Yield 4 comes after the inner load ended, so its dump, the hidden window and LoadDone are
    // seen before the outer load overwrites the pane.
    w.messageLoop.atYield[4] = [&] {
        paneAfterInner = Pane();
        hiddenAfterInner = !w.frmProgress.visible();
        doneAfterInner = globals.LoadDone;
    };
    LoadHexView(outerPath);

    EXPECT_EQ(paneAfterInner, PlainDump(inner));
    EXPECT_TRUE(hiddenAfterInner);
    EXPECT_TRUE(doneAfterInner);
    EXPECT_EQ(Pane(), PlainDump(outer));
    // Each load appends its path when it starts, so the outer path comes first.
    EXPECT_EQ(w.CNTStatus.caption(), "status | " + PathText(outerPath) + " | " + PathText(innerPath));
    EXPECT_EQ(w.messageLoop.yields, 5);
    EXPECT_TRUE(globals.LoadDone);
}

TEST_F(HexViewTest, EscDuringALoadClearsButTheDumpStillComes) {
    const std::string contents = Bytes(2 * kHexBlockSize);
    // Escape in TxtSend mid-load resets the pane's font, yet the dump still arrives at the end and
    // HexViewLoaded stays set.
    w.messageLoop.atYield[2] = [&] { w.TxtSend.KeyDown(key::Escape, 0); };
    LoadHexView(File("file.bin", contents));
    EXPECT_EQ(Pane(), PlainDump(contents));
    EXPECT_EQ(w.TxtDisp2.fontName, "MS Sans Serif");
    EXPECT_TRUE(logic.state().HexViewLoaded);
}

TEST_F(HexViewTest, ReceivedDataDuringALoadGivesWayToTheDump) {
    // Both ports are opened so port A can receive during the first yield.
    StartBothOpen();
    w.CNTStatus.setCaption("status");
    w.messageLoop.atYield[1] = [&] {
        A().Receive("during");
    };
    LoadHexView(File("file.bin", "A"));
    EXPECT_EQ(Pane(), PlainDump("A"));
    // The received text reaches the log, but the pane ends with the dump.
    EXPECT_THAT(Log(), ::testing::HasSubstr("during"));
}

}  // namespace
}  // namespace tramlix::test
