/*
 * Runs the hex view load end to end in the program as started. A menu item opens the real file
 * dialog, a polling helper answers it with a chosen file, and the test then checks the display
 * pane, status caption, progress window and globals. The fixture builds a temporary folder, the
 * answerer and the application in that order, and each test writes its input file into the folder
 * first. One test aborts a large load from the progress window; another loads a FIFO directly and
 * expects one message box and nothing loaded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <random>
#include <string>

#include "platform/path_text.h"
#include "qt/base/twips.h"
#include "qt/display_pane/display_pane_widget.h"
#include "qt/kit/kit_button.h"
#include "qt/kit/kit_label.h"
#include "qt/kit/kit_panel.h"
#include "qt/kit/kit_progress_bar.h"
#include "qt/window/application.h"
#include "tests/fakes/plain_dump.h"
#include "tests/fakes/temp_folder.h"
#include "tests/qt/pty_pair.h"

// The hex view in the program as it runs: the windows as built, the real file
// dialog, the Qt message loop. Offscreen there is no display server through
// which to drive the executable from outside, so these tests drive its windows.
namespace tramlix::qt {
namespace {

using test::PlainDump;

// Answers message boxes with OK and file dialogs with the file given.
class DialogAnswerer {
public:
    // Polling is needed because message boxes and file dialogs run their own modal event loop. The
    // timer keeps firing inside that loop, so the dialog is answered even though the test's own
    // code has not got control back.
    DialogAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible()) continue;
                if (auto* box = qobject_cast<QMessageBox*>(top)) {
                    messages << box->text();
                    box->accept();
                }
                // File dialogs are left open while file is empty; they are accepted only once a
                // path has been set.
                if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && !file.isEmpty()) {
                    dialog->selectFile(file);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            }
        });
        // Runs every 5 ms from construction until the answerer is destroyed.
        poll_.start(5);
    }
    QString file;
    QStringList messages;  // of the boxes answered

private:
    QTimer poll_;
};

std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    // random() % 255 gives 0 to 254, so each byte is 1 to 255 and never zero; the same seed always
    // gives the same bytes.
    for (char& b : bytes) b = static_cast<char>(random() % 255 + 1);
    return bytes;
}

class HexViewWindowTest : public ::testing::Test {
protected:
    // Members are built in declaration order. The folder therefore exists, and the answerer is
    // already polling, before the application is constructed and started, so start-up message
    // boxes are answered too.
    HexViewWindowTest() {
        test::hideMachinePorts(folder.path());
        program.start();
    }

    std::filesystem::path File(std::string_view name, std::string_view contents) {
        const auto path = folder / name;
        test::WriteFile(path, contents);
        return path;
    }
    // The file must be set before the menu item fires, since the dialog it opens is answered from
    // answers.file. The tests check the results right after this returns.
    void LoadHexView(const std::filesystem::path& path) {
        answers.file = QString::fromStdString(path.string());
        program.window().menuItem("LdHexView").trigger();
    }
    std::string Pane() { return std::string(program.logic().c.TxtDisp2.text()); }
    ProgressWindowQt& progress() { return program.progressWindow(); }

    test::TempFolder folder;
    DialogAnswerer answers;
    Application program{folder.path()};
};

TEST_F(HexViewWindowTest, LoadedFileShowsAsItsDumpInAFixedPitchFont) {
    const std::string data = RandomBytes(5000, 1);
    const auto path = File("data.bin", data);
    LoadHexView(path);

    EXPECT_TRUE(Pane() == PlainDump(data));
    auto& pane = program.window().find<DisplayPaneWidget>("TxtDisp2");
    EXPECT_TRUE(QFontInfo(pane.paneFont()).fixedPitch());
    // A dump row holds 16 bytes: 5000 bytes give 312 full rows plus one of 8 bytes, 313 rows in
    // all, so no row may wrap.
    EXPECT_EQ(pane.rowCount(), 5000u / 16 + 1) << "every dump line whole on one row";
    EXPECT_TRUE(program.logic().state().HexViewLoaded);
    EXPECT_TRUE(program.logic().c.CNTStatus.caption().ends_with(" | " + PathText(path)));
    EXPECT_FALSE(progress().window().isVisible());
}

TEST_F(HexViewWindowTest, ProgressWindowIsBuiltAndPlacedAsItsForm) {
    LoadHexView(File("data.bin", "A"));
    MainWindow& window = progress().window();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // not in the task bar
    // The window's pixel size must equal 3975 by 1710 twips converted for this window's screen.
    EXPECT_EQ(window.size(), TwipsRect(0, 0, 3975, 1710, &window).size());
    EXPECT_EQ(progress().built().find<KitPanel>("KitContainer1").caption(), "Progress");
    EXPECT_EQ(progress().built().find<KitButton>("cmdStop").text(), "Abort");
    EXPECT_EQ(progress().built().find<KitProgressBar>("prgProgress").barColor(), QColor(0x33, 0x5F, 0xA8));

    // Centred across the screen, its centre 500 twips above the screen's.
    const QRect screen = window.screen()->geometry();
    // A 2-pixel tolerance absorbs rounding in the centring and in the twips conversion.
    EXPECT_NEAR(window.geometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(window.geometry().center().y(), screen.center().y() - TwipsToPixels(500, &window), 2);
}

TEST_F(HexViewWindowTest, AbortFromTheProgressWindowShowsTheBlocksReadSoFar) {
    const std::string data = RandomBytes(8 << 20, 2);
    const auto path = File("big.bin", data);
    bool clicked = false, closedDuringLoad = true;
    QTimer clicker;
    // Fires every millisecond but acts once, at the first tick the progress window shows. Closing
    // it then must be refused, and Abort is clicked while the load is still running.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (clicked || !progress().window().isVisible()) return;
        clicked = true;
        closedDuringLoad = progress().window().close();
        QTest::mouseClick(&progress().built().find<KitButton>("cmdStop"), Qt::LeftButton);
    });
    clicker.start(1);
    LoadHexView(path);

    ASSERT_TRUE(clicked);
    EXPECT_FALSE(closedDuringLoad);
    const std::string pane = Pane();
    // Each 1024-byte block dumps as 64 rows of 71 characters, 4544 characters, so an aborted pane
    // holds whole blocks only.
    const std::size_t blockText = 64 * 71;
    ASSERT_EQ(pane.size() % blockText, 0u);
    const std::size_t blocks = pane.size() / blockText;
    EXPECT_GT(blocks, 0u);
    // 8 MiB is 8192 blocks; any count below that shows the abort stopped the load before the end.
    EXPECT_LT(blocks, data.size() / 1024);
    EXPECT_TRUE(pane == PlainDump(std::string_view(data).substr(0, blocks * 1024)));
    EXPECT_EQ(progress().built().find<KitLabel>("lblProgress").caption(), "File Aborted, formating...");
    EXPECT_FALSE(progress().window().isVisible());
    // The load is marked done, and the abort flag is cleared again once it has taken effect.
    EXPECT_TRUE(program.mGlobals().LoadDone);
    EXPECT_FALSE(program.mGlobals().AbortLoad);
}

// A FIFO without a writer: the window is not held up waiting for one, and a
// message box says why nothing loaded. (Loaded without the dialog, which
// looks into the files it lists.)
TEST_F(HexViewWindowTest, FifoIsRefusedWithAMessage) {
    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    answers.messages.clear();  // those of the start-up
    program.logic().LoadFileHexView(fifo);
    // On failure, the joined texts show which boxes appeared.
    ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join(" / ").toStdString();
    EXPECT_EQ(answers.messages[0],
              QString::fromStdString("Could not load \"" + fifo.string() + "\": Not a regular file."));
    EXPECT_EQ(Pane(), "");
    EXPECT_FALSE(progress().window().isVisible());
    // LoadDone stays false, as no load ran.
    EXPECT_FALSE(program.mGlobals().LoadDone);
}

}  // namespace
}  // namespace tramlix::qt
