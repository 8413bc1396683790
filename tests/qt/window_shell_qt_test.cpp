// The window shell on the real window, offscreen: the pointer over "Menu", the
// drag labels, Ctrl+F, and every way the window is closed from outside.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "qt/window/application.h"
#include "tests/fakes/temp_folder.h"
#include "tests/qt/pty_pair.h"
#include "tests/qt/real_window.h"

namespace tramlix::test {
namespace {

// Upper bound for one run of the main loop. When it passes, the loop exits with -1, so a hang
// fails the test instead of blocking it.
constexpr int kPatience = 60'000;  // ms

// Runs the program's main loop as main() does, and gives it `act` to do in it.
// Returns the loop's exit code, or -1 when the program did not end.
int RunMainLoop(const std::function<void()>& act) {
    // Queued at zero delay, so `act` runs from inside the loop once exec() has started, and
    // whatever ends the loop finds it running.
    QTimer::singleShot(0, act);
    QTimer::singleShot(kPatience, [] { QCoreApplication::exit(-1); });
    // Returns the code passed to exit(); the program's own end gives 0.
    return QCoreApplication::exec();
}

// The program on a pseudo-terminal linked as COM1, Port A open.
class Running {
public:
    Running() {
        // COM1 is linked to the pseudo-terminal and the settings file is written here, so
        // everything is in place before Start() calls program.start().
        linkComPort(folder.path(), 1, pty.slavePath());
        hideMachinePorts(folder.path());
        WriteFile(folder / "MivraComm.ini",
                  "[MivraComm]\r\npar5=1\r\npar4=9600\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\n"
                  "InBuff=2048\r\nOutBuff=2048\r\n");
    }
    // Start-up and the window showing, without a message.
    void Start() {
        // Polled every 5 ms, also inside any modal loop that start() runs. Any box found fails the
        // test and is accepted, so start() can return.
        QTimer answer;  // a message would be a fault; it must not hang the test
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (!box || !box->isVisible()) continue;
                ADD_FAILURE() << box->text().toStdString();
                box->accept();
            }
        });
        answer.start(5);
        program.start();
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        // Port A must be open on the pseudo-terminal, or bytes written to `pty` would reach
        // nothing.
        ASSERT_TRUE(program.logic().portA().comm && program.logic().portA().comm->portOpen());
    }
    qt::MainWindow& window() { return program.window().window(); }
    QWidget& widget(const char* name) { return *program.window().widget(name); }
    std::string Log() { return ReadFile(folder / "Log.Txt"); }

    // `program` is initialised from folder.path(), so `folder` must be declared before it. Members
    // are destroyed in reverse order, so `program` goes first and `folder` last.
    TempFolder folder;
    PtyPair pty;
    qt::Application program{folder.path()};
};

TEST(WindowShell, PointerOverMenuOpensItAndAChosenItemSwitchesItsOption) {
    Running running;
    running.Start();
    auto& menu = running.program.window().menu("mnuMenu");
    auto& item = running.program.window().menuItem("RecVHexA");
    QWidget& label = running.widget("lBLMENU");
    int opened = 0;
    QObject::connect(&menu, &QMenu::aboutToShow, [&] { ++opened; });

    // Inside the open menu: another pointer move over the label, then a click on the item.
    QTimer inside;
    // Acts only once the menu is up. It sends a second move over the label, to show that this
    // opens nothing new, then clicks the item at its centre.
    QObject::connect(&inside, &QTimer::timeout, [&] {
        if (!menu.isVisible()) return;
        inside.stop();
        QMouseEvent again(QEvent::MouseMove, QPointF(3, 3), label.mapToGlobal(QPointF(3, 3)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &again);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
    });
    inside.start(5);
    // Confirms that the label, not another control, lies on top where the pointer will land.
    ASSERT_EQ(running.window().childAt(label.mapTo(&running.window(), QPoint(2, 2))), &label);
    QCursor::setPos(label.mapToGlobal(QPoint(2, 2)));  // no click

    // Both must hold: the item is checked and the choice has closed the menu.
    ASSERT_TRUE(WaitFor([&] { return item.checked() && !menu.isVisible(); }));
    EXPECT_EQ(opened, 1) << "a move while the menu is open opens nothing new";
    const auto settings = running.folder / "MivraComm.ini";
    EXPECT_EQ(running.program.logic().ReadINI("MivraComm", "RecVHexA", settings), "1");
    // The two hex receive options exclude each other, so choosing RecVHexA stores 0 for
    // RecVHexAscA.
    EXPECT_EQ(running.program.logic().ReadINI("MivraComm", "RecVHexAscA", settings), "0");

    running.pty.write("AB");
    // With hex reception, 'A' and 'B' reach the log as their codes 41 and 42, each preceded by a
    // space.
    EXPECT_TRUE(WaitFor([&] { return running.Log() == " 41 42"; })) << running.Log();
}

TEST(WindowShell, DragLabelsMoveTheWindowWithThePointerUntilTheRelease) {
    Running running;
    running.Start();
    qt::MainWindow& window = running.window();
    QWindow* handle = window.windowHandle();
    const struct {
        const char* label;
        const char* panel;
    } labels[] = {{"LblFormMove", "CntComm1"}, {"Label3", "CntComm2"}};
    for (const auto& l : labels) {
        // Each of the three buttons must start a drag.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(l.label) + " button " + std::to_string(button));
            // The header's left end, where only the drag label lies.
            const QPoint at = running.widget(l.panel).mapTo(&window, QPoint(10, 5));
            ASSERT_EQ(window.childAt(at), &running.widget(l.label));
            const QPoint start = window.pos();
            QCursor::setPos(window.mapToGlobal(at));
            QTest::mousePress(handle, button, {}, at);
            EXPECT_TRUE(window.followingPointer()) << "offscreen has no move of its own";
            const QPoint to = QCursor::pos() + QPoint(40, 25);
            QCursor::setPos(to);
            // Moving the pointer by (40,25) must move the window by the same offset from where it
            // started.
            EXPECT_TRUE(WaitFor([&] { return window.pos() == start + QPoint(40, 25); }));
            QTest::mouseRelease(handle, button, {}, window.mapFromGlobal(to));
            EXPECT_FALSE(window.followingPointer());
            // A pointer move after the release must leave the window where it was.
            QCursor::setPos(to + QPoint(7, 7));
            QCoreApplication::processEvents();
            EXPECT_EQ(window.pos(), start + QPoint(40, 25)) << "the release ends the move";
        }
    }
}

TEST(WindowShell, CtrlFStillReachesFind) {
    Running running;
    running.Start();
    int finds = 0;
    running.program.logic().wc.mnuFIND.Click = [&] { ++finds; };
    for (const char* name : {"TxtDisp2", "TxtSend", "CmbBaudRate2"}) {
        running.widget(name).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    }
    EXPECT_EQ(finds, 3);
}

TEST(WindowShell, HelpPanelShowsTheKeyListAndItsButtonHidesIt) {
    Running running;
    running.Start();
    running.program.window().menuItem("ViewKeySC").trigger();
    QWidget& help = running.widget("Help");
    EXPECT_TRUE(help.isVisible());
    // The entries are joined by runs of spaces (53, 7 and 7), not by line breaks, and the label
    // wraps words.
    const std::string text = "DEL: Clear Input Box," + std::string(53, ' ') +
                             "UP Arrow: Load Previously Sent Data To Input Box" + std::string(7, ' ') +
                             "DOWN Arrow: Load Received Data to Input Box" + std::string(7, ' ') +
                             "ESC: Clear Screen";
    EXPECT_EQ(running.program.window().find<Label>("Label4").caption(), text);
    EXPECT_TRUE(running.program.window().find<QLabel>("Label4").wordWrap());
    // BtnClose hides the whole Help panel, not just itself.
    QTest::mouseClick(&running.widget("BtnClose"), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
}

TEST(WindowShell, MinimiseButton) {
    Running running;
    running.Start();
    QTest::mouseClick(&running.widget("BtnMin"), Qt::LeftButton);
    // Minimising may not happen at once, so the check waits for it.
    EXPECT_TRUE(WaitFor([&] { return running.window().isMinimized(); }));
}

// Each way out leaves the main loop with every received byte in the log.
TEST(WindowShell, EveryWayOutEndsTheLoopWithTheLogComplete) {
    const struct {
        const char* way;
        std::function<void(Running&)> act;
    } ways[] = {
        {"exit button", [](Running& r) { QTest::mouseClick(&r.widget("BtnEXIT"), Qt::LeftButton); }},
        {"window manager's close", [](Running& r) { r.window().close(); }},
        {"SIGTERM", [](Running&) { ::raise(SIGTERM); }},
        {"SIGHUP", [](Running&) { ::raise(SIGHUP); }},
        {"SIGINT", [](Running&) { ::raise(SIGINT); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Each way gets a fresh program, folder and pseudo-terminal.
        Running running;
        running.Start();
        // Eight bytes, including a NUL and 0xFF. They are built with an explicit length so the NUL
        // does not end the string.
        const std::string bytes("data\0\xFF\r\n", 8);
        running.pty.write(bytes);
        // All 8 bytes must be counted as received before the way out starts, so the log check
        // tests the shutdown, not the transfer.
        ASSERT_TRUE(WaitFor([&] { return running.program.logic().portA().RxCount == 8; }));
        // Each way must make the loop return 0 within kPatience, not the guard's -1.
        EXPECT_EQ(RunMainLoop([&] { w.act(running); }), 0);
        EXPECT_EQ(running.Log(), bytes);
        // Only the exit button skips the unload, so the log file stays open after the loop; the
        // other four ways close it.
        const bool unloaded = std::string_view(w.way) != "exit button";
        EXPECT_EQ(running.program.logic().state().LogFileNo.IsOpen(), !unloaded)
            << "the unload closes the log; the exit leaves it to the program's end";
    }
}

TEST(WindowShell, ClosedFromOutsideDuringStartUpEndsBeforeTheWindowShows) {
    TempFolder folder;  // no settings: start-up shows a message
    hideMachinePorts(folder.path());
    qt::Application program(folder.path());
    QTimer signal;
    // Waits for start-up's message box, then raises SIGTERM while that box's modal loop runs.
    // stop() comes first, so the signal is raised only once.
    QObject::connect(&signal, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(top) && top->isVisible()) {
                signal.stop();
                ::raise(SIGTERM);
            }
    });
    signal.start(5);
    QTimer::singleShot(kPatience, [] { QCoreApplication::exit(-1); });  // should it show and run
    // run() returns 0: the termination request ends the message and the program without the window
    // ever showing.
    EXPECT_EQ(program.run(), 0);
    EXPECT_FALSE(program.window().window().isVisible());
    EXPECT_TRUE(std::filesystem::exists(folder / "Log.Txt")) << "start-up ran to its end";
    // The test goes on in the same process: let its event loops run again.
    EXPECT_EQ(RunMainLoop([] { QCoreApplication::exit(0); }), 0);
}

}  // namespace
}  // namespace tramlix::test
