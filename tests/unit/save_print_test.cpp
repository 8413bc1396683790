/*
 * Tests saving and printing the display through their menu items. Save sets the path the fake
 * dialog returns and clicks the save menu; the checks read the file bytes, the dialog options and
 * any messages shown. Each save appends the pane text plus CR LF. A failure shows one critical
 * message with the path and the system's reason, and leaves an existing file byte for byte as it
 * was and a new one absent. Printing sends the fake printer a document of three entries: title,
 * empty line and pane text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/path_text.h"
#include "tests/fakes/file_size_limit.h"
#include "tests/unit/window_fixture.h"
#include "workspace/save_print.h"

namespace tramlix::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SavePrintTest : public WindowTest {
protected:
    // An empty path makes the dialog act as cancelled.
    void Save(const std::filesystem::path& chosen) {
        w.dialogs.chosenFile = chosen;
        w.mnuSave.Click();
    }
};

// Saves append and never truncate: the old "kept\r\n", then "first\r\n", then the two-line pane
// with one CR LF added at its end.
TEST_F(SavePrintTest, SaveAppendsTheDisplayAndALineBreak) {
    const auto file = folder / "saved.txt";
    WriteFile(file, "kept\r\n");
    w.TxtDisp2.setText("first");
    Save(file);
    w.TxtDisp2.setText("second\r\nline");
    Save(file);
    EXPECT_EQ(ReadFile(file), "kept\r\nfirst\r\nsecond\r\nline\r\n");
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

// An empty pane still creates the file, holding just CR LF.
TEST_F(SavePrintTest, SaveOfAnEmptyDisplayCreatesTheFileWithALineBreak) {
    const auto file = folder / "new.txt";
    Save(file);
    EXPECT_EQ(ReadFile(file), "\r\n");
}

// The second dialog is offered the path chosen in the first, so the name carries over between
// saves; its flags are 0.
TEST_F(SavePrintTest, SaveDialogTakesTextFilesAndKeepsTheName) {
    const auto file = folder / "saved.txt";
    Save(file);
    Save(file);
    ASSERT_EQ(w.dialogs.fileDialogs.size(), 2u);
    const FileDialogOptions& second = w.dialogs.fileDialogs[1].options;
    EXPECT_EQ(w.dialogs.fileDialogs[1].kind, "save");
    EXPECT_EQ(second.defaultExt, ".txt");
    EXPECT_EQ(second.filter, "Plain Text Files (*.txt)|*.txt|");
    EXPECT_EQ(second.fileName, file);
    EXPECT_EQ(second.flags, 0);  // none until a hex view set them
}

// A cancel writes nothing and shows no message; the file keeps the first save only.
TEST_F(SavePrintTest, CancelWritesNothingThoughAnEarlierNameIsKept) {
    const auto file = folder / "saved.txt";
    w.TxtDisp2.setText("once");
    Save(file);
    Save({});
    EXPECT_EQ(ReadFile(file), "once\r\n");
    EXPECT_THAT(w.dialogs.messages, IsEmpty());
}

// A path whose folder is a file can't be written, whoever runs the test.
TEST_F(SavePrintTest, UnwritableFileIsNamedWithTheReason) {
    // A plain file stands where the folder should be, so opening the save path fails with "Not a
    // directory". The pane is unchanged.
    WriteFile(folder / "plain", "");
    const auto file = folder / "plain" / "saved.txt";
    w.TxtDisp2.setText("display");
    Save(file);
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    const ShownMessage& shown = w.dialogs.messages[0];
    EXPECT_THAT(shown.text, HasSubstr(PathText(file)));
    EXPECT_THAT(shown.text, HasSubstr("Not a directory"));
    EXPECT_EQ(shown.title, "Save As File");
    EXPECT_EQ(shown.icon, MsgBoxIcon::Critical);
    EXPECT_EQ(Pane(), "display");
}

// Without a reader, opening a FIFO to write would wait for one.
TEST_F(SavePrintTest, FifoIsRefusedWithoutWaiting) {
    // The FIFO has no reader, so opening it to write would block; the save refuses it as not a
    // regular file, with this exact text.
    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Save(fifo);
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_EQ(w.dialogs.messages[0].text, "Could not save to \"" + PathText(fifo) + "\": Not a regular file.");
}

// A save that the file size limit stops part way, as a full disk would: the
// message names the reason and the file is as it was before, byte for byte.
TEST_F(SavePrintTest, SaveThatFailsPartWayLeavesTheFileAsItWas) {
    const auto existing = folder / "existing.txt", created = folder / "created.txt";
    WriteFile(existing, "kept\r\n");
    // 64 KiB of pane text cannot fit under the 4096-byte limit, so each save fails part way.
    w.TxtDisp2.setText(std::string(64 * 1024, 'x'));
    for (const auto& file : {existing, created}) {
        // The lambda returns 0 only when exactly one message was shown and it names "File too
        // large". That result comes back as failed, once for the existing file and once for a path
        // not yet created.
        const int failed = ExitCodeUnderFileSizeLimit(4096, [&] {
            Save(file);
            const bool named = w.dialogs.messages.size() == 1 &&
                               w.dialogs.messages[0].text.find("File too large") != std::string::npos;
            return named ? 0 : 1;
        });
        EXPECT_EQ(failed, 0) << file;
    }
    // After both runs the existing file is unchanged and the new one was never left behind.
    EXPECT_EQ(ReadFile(existing), "kept\r\n");
    EXPECT_FALSE(std::filesystem::exists(created));
}

// Each click prints one document; pane line breaks stay inside the third entry.
TEST_F(SavePrintTest, PrintSendsTitleEmptyLineAndTheDisplay) {
    w.TxtDisp2.setText("line 1\r\nline 2");
    w.mnuPrint.Click();
    w.mnuPrint.Click();
    ASSERT_EQ(w.printer.documents.size(), 2u);
    EXPECT_THAT(w.printer.documents[0], ElementsAre("   Tramlix    v3.0.0", "", "line 1\r\nline 2"));
}

// An empty pane still gives three entries, the last one empty.
TEST_F(SavePrintTest, PrintOfAnEmptyDisplayIsTitleAndTwoEmptyLines) {
    w.mnuPrint.Click();
    ASSERT_EQ(w.printer.documents.size(), 1u);
    EXPECT_THAT(w.printer.documents[0], ElementsAre("   Tramlix    v3.0.0", "", ""));
}

// With no printer there is one message, no document, and the pane is untouched.
TEST_F(SavePrintTest, PrintWithoutAPrinterSaysSoOnce) {
    w.printer.present = false;
    w.TxtDisp2.setText("display");
    w.mnuPrint.Click();
    EXPECT_THAT(w.printer.documents, IsEmpty());
    EXPECT_THAT(w.dialogs.messages,
                ElementsAre(ShownMessage{"Could not print: No printer.", "Print", MsgBoxIcon::Critical}));
    EXPECT_EQ(Pane(), "display");
}

}  // namespace
}  // namespace tramlix::test
