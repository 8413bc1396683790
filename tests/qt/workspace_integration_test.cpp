// The workbench in the real window, offscreen: traffic arrives on a pseudo-
// terminal, the user selects it with the mouse and picks a tool from the
// Functions menu; Copy and Paste go through the system clipboard; the search
// box and Enter walk backwards; in comment mode Enter breaks the line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "workspace/zar_udov_aduduzi.h"
#include "qt/base/qstring_bytes.h"
#include "qt/display_pane/display_pane_widget.h"
#include "qt/kit/kit_label.h"
#include "qt/kit/kit_text_box.h"
#include "qt/window/window_builder.h"
#include "tests/fakes/temp_folder.h"
#include "tests/qt/pty_pair.h"
#include "tests/qt/real_window.h"

namespace tramlix::test {
namespace {

// Once a popup menu is open, picks the item with that caption by the keyboard.
void PickFromNextPopup(const QString& caption) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        poll->stop();
        poll->deleteLater();
        for (QAction* action : menu->actions())
            if (action->text() == caption) menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start(10);
}

class WorkspaceIntegrationTest : public ::testing::Test {
protected:
    void Start(std::string_view options) {
        linkComPort(folder.path(), 1, ptyA.slavePath());
        hideMachinePorts(folder.path());
        WriteFile(folder / "MivraComm.ini",
                  "[MivraComm]\r\npar5=1\r\npar4=115200\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\n"
                  "InBuff=2048\r\nOutBuff=2048\r\n" + std::string(options));
        logic.Form_Load();
        built.window().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&built.window()));
        ASSERT_TRUE(logic.portA().comm && logic.portA().comm->portOpen());
    }
    qt::DisplayPaneWidget& pane() { return built.find<qt::DisplayPaneWidget>("TxtDisp2"); }
    std::string Pane() { return std::string(pane().text()); }
    void RightPressOnPane() {
        QTest::mousePress(pane().viewport(), Qt::RightButton, {}, QPoint(20, 10));
        QTest::mouseRelease(pane().viewport(), Qt::RightButton, {}, QPoint(20, 10));
    }

    TempFolder folder;
    PtyPair ptyA;
    RealWindow real{folder.path()};
    FakeDialogs& dialogs = real.dialogs;
    qt::BuiltWindow& built = real.built;
    ZarUdovAduduzi& logic = real.logic;
};

TEST_F(WorkspaceIntegrationTest, SelectedHexTrafficGivesItsBccInTheResultPanel) {
    Start("RecVHexA=1\r\n");
    ptyA.write(std::string("\x02\x31\x32\x03", 4));
    ASSERT_TRUE(WaitFor([&] { return Pane() == " 02 31 32 03"; })) << Pane();

    // A click before the first pair, a shift-click past the last.
    QWidget* view = pane().viewport();
    const int y = 8;
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 2, y));
    ASSERT_EQ(pane().selText(), " 02 31 32 03");

    // The pointer moving over "Functions" opens the menu.
    PickFromNextPopup(QStringLiteral("Calculate BCC (1 Digit)  [ Hex Data Only ]"));
    auto& functions = built.find<qt::KitLabel>("LblFunctions");
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), functions.mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&functions, &move);

    EXPECT_TRUE(built.widget("MyMsgBox")->isVisible());
    EXPECT_EQ(built.find<Label>("LBLMSGBOX").caption(), " 02");

    QTest::mouseClick(built.widget("MsgClose"), Qt::LeftButton);
    EXPECT_FALSE(built.widget("MyMsgBox")->isVisible());
    EXPECT_EQ(built.find<Label>("LBLMSGBOX").caption(), " 02");
}

TEST_F(WorkspaceIntegrationTest, CopyAndPasteGoThroughTheSystemClipboard) {
    Start("");
    std::string bytes(256, '\0');
    for (int b = 0; b < 256; ++b) bytes[static_cast<std::size_t>(b)] = static_cast<char>(b);
    ptyA.write(bytes);
    ASSERT_TRUE(WaitFor([&] { return Pane() == bytes; }));

    PickFromNextPopup(QStringLiteral("Copy"));
    RightPressOnPane();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qt::BytesToQString(bytes));

    QTest::keyClick(&pane(), Qt::Key_Escape);
    ASSERT_EQ(Pane(), "");
    PickFromNextPopup(QStringLiteral("Paste"));
    RightPressOnPane();
    EXPECT_TRUE(Pane() == bytes);

    QGuiApplication::clipboard()->setText(QString::fromUtf8("from elsewhere \u20ac"));
    PickFromNextPopup(QStringLiteral("Paste"));
    RightPressOnPane();
    EXPECT_EQ(Pane(), "from elsewhere \x80");
}

TEST_F(WorkspaceIntegrationTest, SearchBoxAndEnterWalkBackwardsCommentModeEnterBreaksTheLine) {
    Start("");
    ptyA.write("OK 1\r\nOK 2\r\n");
    ASSERT_TRUE(WaitFor([&] { return Pane() == "OK 1\r\nOK 2\r\n"; }));

    auto& search = built.find<qt::KitTextBox>("TxtSearch");
    QTest::mouseClick(&search, Qt::LeftButton);  // entering the box empties the hint
    ASSERT_EQ(search.text(), "");
    QTest::keyClicks(&search, "ok");
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_EQ(pane().selStart(), 6u);
    EXPECT_EQ(pane().selText(), "OK");
    EXPECT_TRUE(pane().hasFocus());
    QTest::keyClick(&pane(), Qt::Key_F, Qt::ControlModifier);  // FIND's shortcut
    EXPECT_EQ(pane().selStart(), 0u);
    QTest::keyClick(&pane(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(pane().selStart(), 12u) << "nothing left: the caret goes to the end";
    EXPECT_EQ(dialogs.beeps, 1);

    // Comment mode: the pane is open for typing, Enter is a line break where
    // the caret stands, and FIND's shortcut still finds.
    built.menuItem("EnableAddComment").trigger();
    ASSERT_FALSE(pane().locked());
    ASSERT_FALSE(search.isEnabled());
    pane().setSelStart(6);
    QTest::keyClick(&pane(), Qt::Key_Return);
    QTest::keyClicks(&pane(), "note");
    EXPECT_EQ(Pane(), "OK 1\r\n\r\nnoteOK 2\r\n");
    EXPECT_EQ(dialogs.beeps, 1);
    QTest::keyClick(&pane(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(pane().selStart(), 0u);
    EXPECT_EQ(pane().selText(), "OK");
}

}  // namespace
}  // namespace tramlix::test
