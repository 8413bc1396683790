// The window driven from outside, as a user drives it: the program runs on Qt's
// VNC platform, and the test moves the pointer over "Menu", picks an item with
// the keyboard, and clicks the window's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "settings/ini_file.h"
#include "tests/e2e/running_program.h"
#include "tests/e2e/vnc_client.h"

namespace tramlix::test {
namespace {

// Items of "Menu" counted from the top, as the Down key reaches them (Port B's
// items, disabled in single-port mode, come after "Dual Port").
constexpr int kDualPort = 8;
constexpr int kReceiveHexA = 11;

class DrivenWindow : public ProgramTest {
protected:
    // Starts the program and finds its window on the screen.
    void Start(std::string_view options) {
        Settings(options);
        program.emplace(folder.path(), "vnc:size=1024x768:port=0");  // any free port
        std::optional<int> port;
        ASSERT_TRUE(WaitUntil([&] { return (port = ListeningPort(program->pid())).has_value(); }));
        // The server answers from the program's main loop: the window shows by then.
        vnc.emplace(*port);
        ASSERT_TRUE(FindWindow());
        ASSERT_TRUE(StartedUp());
        // What the menu covers when it opens: a part of the display pane that the
        // few bytes the tests send never reach. Taken once it holds still.
        closed = Pane();
        ASSERT_TRUE(WaitUntil([&] {
            const std::vector<std::uint32_t> before = std::exchange(closed, Pane());
            return before == closed;
        }));
    }
    // The window's top left and right edge: where the screen's black background ends.
    bool FindWindow() {
        return WaitUntil([&] {
            const std::vector<std::uint32_t> screen = vnc->Screen();
            const auto width = static_cast<std::size_t>(vnc->width());
            const auto first = std::find_if(screen.begin(), screen.end(), [](auto p) { return p != 0; });
            if (first == screen.end()) return false;
            const auto at = static_cast<std::size_t>(first - screen.begin());
            left = static_cast<int>(at % width);
            top = static_cast<int>(at / width);
            for (right = left; right + 1 < vnc->width() && screen[at - left + right + 1] != 0;) ++right;
            return true;
        });
    }
    void Click(int x, int y) {
        vnc->MovePointer(x, y);
        vnc->MovePointer(x, y, 1);
        vnc->MovePointer(x, y, 0);
    }
    std::vector<std::uint32_t> Pane() { return vnc->Screen(left + 40, top + 120, 100, 80); }
    bool MenuShows() { return Pane() != closed; }
    // The pointer comes from the display pane onto the label "Menu" at the window's
    // top left; keys pressed before the menu shows would go to the window.
    void OpenMenu() {
        vnc->MovePointer(left + 300, top + 200);
        vnc->MovePointer(left + 3, top + 3);
        ASSERT_TRUE(WaitUntil([&] { return MenuShows(); }));
    }
    void Choose(int item) {
        for (int i = 0; i < item; ++i) vnc->Key(keysym::Down);
        vnc->Key(keysym::Return);
    }
    std::string Key(std::string_view key) {
        return GetPrivateProfileString("MivraComm", key, "", folder / "MivraComm.ini");
    }
    std::string Log() { return ReadFile(folder / "Log.Txt"); }

    std::optional<Program> program;
    std::optional<VncClient> vnc;
    int left = 0, top = 0, right = 0;
    std::vector<std::uint32_t> closed;
};

TEST_F(DrivenWindow, ReceiveHexFormatChangesHowTheNextBytesAreLogged) {
    Start("DualPort=1\r\n");  // every item enabled: the Down key passes none
    portA.write("x");
    ASSERT_TRUE(WaitUntil([&] { return Log() == "x"; })) << Log();
    OpenMenu();
    Choose(kReceiveHexA);
    // The two keys are written one after the other: wait for the second as well.
    ASSERT_TRUE(WaitUntil([&] { return Key("RecVHexA") == "1" && Key("RecVHexAscA") == "0"; }))
        << "RecVHexA=" << Key("RecVHexA") << " RecVHexAscA=" << Key("RecVHexAscA");
    portA.write("AB");
    EXPECT_TRUE(WaitUntil([&] { return Log() == "x 41 42"; })) << Log();
}

// One choice per run: Qt's VNC screen does not show a popup menu that opens a
// second time, so the test would not see when to press the keys.
TEST_F(DrivenWindow, DualPortOffClosesPortBsDevice) {
    Start("DualPort=1\r\n");
    const int pid = program->pid();
    ASSERT_TRUE(HoldsOpen(pid, portB.slavePath()));
    OpenMenu();
    Choose(kDualPort);
    EXPECT_TRUE(WaitUntil([&] { return !HoldsOpen(pid, portB.slavePath()); }));
    EXPECT_EQ(Key("DualPort"), "0");
    EXPECT_TRUE(HoldsOpen(pid, portA.slavePath()));
}

TEST_F(DrivenWindow, DualPortOnOpensPortBsDevice) {
    Start("DualPort=0\r\n");
    const int pid = program->pid();
    ASSERT_FALSE(HoldsOpen(pid, portB.slavePath()));
    OpenMenu();
    Choose(kDualPort);
    EXPECT_TRUE(WaitUntil([&] { return HoldsOpen(pid, portB.slavePath()); }));
    EXPECT_EQ(Key("DualPort"), "1");
    // The opening discards what came before it ends, which the test can't see
    // from outside: a byte is sent again until one is logged.
    EXPECT_TRUE(WaitUntil([&] {
        const std::string log = Log();
        if (log.empty()) portB.write("b");
        return !log.empty() && log.find_first_not_of('b') == std::string::npos;
    })) << Log();
}

TEST_F(DrivenWindow, ExitButtonEndsInOrder) {
    Start("DualPort=1\r\n");
    portA.write("to A");
    portB.write("to B");
    ASSERT_TRUE(WaitUntil([&] { return Log().size() == 8; })) << Log();
    Click(right - 10, top + 10);  // the exit button, at the window's top right
    ASSERT_TRUE(WaitUntil([&] { return !program->Running(); }));
    EXPECT_TRUE(program->EndedInOrder());
    EXPECT_EQ(Log().size(), 8u);
    for (const PtyPair* port : {&portA, &portB})
        EXPECT_FALSE(LockFileOf(port->slavePath()).has_value()) << port->slavePath();
}

}  // namespace
}  // namespace tramlix::test
