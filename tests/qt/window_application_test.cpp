/*
 * Starts the whole application on a temporary program folder and checks what start-up leaves in
 * the controls, the boxes and menus filled from settings, and the log file. Each test builds an
 * Application and creates a MessageAnswerer before calling start(), so any message box raised
 * during start-up is recorded and accepted by the polling timer instead of waiting for a user. The
 * test then reads the controls through program.logic().c. ProgramFolder hides the machine's ports
 * first, so only the folder's contents shape the outcome.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qt/window/application.h"
#include "tests/qt/pty_pair.h"

namespace tramlix::qt {
namespace {

// Answers every message box while it lives, keeping "title: text".
class MessageAnswerer {
public:
    MessageAnswerer() {
        // The timer fires only while an event loop runs, and a modal box runs its own. Each pass
        // records and accepts every visible box, so a box shown during start() is answered from
        // inside that call.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (!box || !box->isVisible()) continue;
                seen.push_back((box->windowTitle() + ": " + box->text()).toStdString());
                box->accept();
            }
        });
        poll_.start(10);
    }
    // Kept in the order the boxes were seen, so front() is the first box that start-up raised.
    std::vector<std::string> seen;

private:
    QTimer poll_;
};

std::filesystem::path FolderOf(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

// A program folder of its own, whose ports are all missing.
std::filesystem::path ProgramFolder(const QTemporaryDir& dir) {
    // Done before the folder reaches Application's constructor, so start-up already finds the
    // ports hidden.
    test::hideMachinePorts(FolderOf(dir));
    return FolderOf(dir);
}

TEST(WindowApplication, FirstStartWithoutSettingsDisablesThePortBSetAndCreatesTheLog) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The fresh folder has no settings file, and that is what makes start-up raise the message
    // checked below.
    Application program(ProgramFolder(folder));
    MessageAnswerer answers;
    program.start();

    // ASSERT stops the test here if no box was answered, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(answers.seen.empty());
    EXPECT_EQ(answers.seen.front(), "PORT A: Error: No Comm Settings Found [PORT A].");
    PortLinkControls& c = program.logic().c;
    EXPECT_EQ(c.CNTStatus.caption(), " Tramlix         v3.0.0");
    for (ComboBox* box : {&c.CmbCommPort, &c.CmbBaudRate, &c.CmbDbits, &c.CmbParity2, &c.CmbFLow2})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(c.CmbBaudRate2.listCount(), 18);
    EXPECT_EQ(c.ChkMonitor.value(), 2);

    // Exactly the nine controls of Port B's set are disabled.
    EXPECT_FALSE(c.SndHexB.enabled());
    EXPECT_FALSE(c.RecVHexB.enabled());
    EXPECT_FALSE(c.RecVHexAscB.enabled());
    EXPECT_FALSE(c.ChkMonitor.enabled());
    for (Control* off : std::initializer_list<Control*>{&c.CmbCommPort2, &c.CmdFind2, &c.CmbBaudRate2,
                                                        &c.CmdSaveCOMM2, &c.TxtSend2})
        EXPECT_FALSE(off->enabled());
    for (Control* on : std::initializer_list<Control*>{&c.CmbDbits2, &c.CmbParity2, &c.CmbStopbits2,
                                                       &c.CmbFLow2, &c.CmdComm2, &c.TxtSend,
                                                       &c.CmbCommPort, &c.CmdFind})
        EXPECT_TRUE(on->enabled());
    EXPECT_TRUE(c.SndHexA.enabled());
    EXPECT_TRUE(c.MnuDualPort.enabled());
    EXPECT_FALSE(c.MnuDualPort.checked());

    EXPECT_TRUE(std::filesystem::exists(FolderOf(folder) / "Log.Txt"));
}

TEST(WindowApplication, SettingsFileFillsTheBoxesAndMenus) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Written before the Application exists so that start-up reads it. The temporary ofstream
    // flushes and closes at the end of the statement.
    std::ofstream(FolderOf(folder) / "MivraComm.ini")
        << "[MivraComm]\npar4=19200\npar3=e\nSendHexA=1\nLineMonitor=1\nDataLogMode=1\n";
    Application program(ProgramFolder(folder));
    MessageAnswerer answers;
    program.start();

    PortLinkControls& c = program.logic().c;
    EXPECT_EQ(c.CmbBaudRate.text(), "19200");
    EXPECT_EQ(c.CmbParity.text(), "e");
    EXPECT_TRUE(c.SndHexA.checked());
    EXPECT_TRUE(c.mnuDataLog.checked());
    // LineMonitor=1 shows as value 1, where the run without settings gives 2. The button is
    // disabled in both cases.
    EXPECT_EQ(c.ChkMonitor.value(), 1);
    EXPECT_FALSE(c.ChkMonitor.enabled());
}

}  // namespace
}  // namespace tramlix::qt
