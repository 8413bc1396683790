#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qt/kit/kit_text_box.h"
#include "qt/services/dialogs_qt.h"
#include "tests/fakes/temp_folder.h"
#include "tests/fakes/leased_file.h"
#include "tests/qt/watchdog.h"
#include "tests/qt/when_shown.h"

namespace tramlix::qt {
namespace {

using test::LeasedFile;
using test::TempFolder;
using test::Watchdog;
using test::WhenReady;
using test::WhenShown;
using test::WriteFile;

TEST(DialogsQt, MsgBoxIsModalWithItsTextTitleAndIconAndLetsTheLoopRun) {
    DialogsQt dialogs;
    int ticks = 0;
    QTimer receiving;  // stands for a serial object's arrivals
    QObject::connect(&receiving, &QTimer::timeout, [&] { ++ticks; });
    receiving.start(5);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        QTimer::singleShot(100, &box, &QMessageBox::accept);
    });
    dialogs.MsgBox("[ PORT A] !!COMM Port Is Busy or Not Available!!", "COMM Error",
                   MsgBoxIcon::Critical);
    EXPECT_EQ(text, "[ PORT A] !!COMM Port Is Busy or Not Available!!");
    EXPECT_EQ(title, "COMM Error");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_GT(ticks, 0);
}

TEST(DialogsQt, AMessageShownFromATextBoxLeavesItItsTextAndFocus) {
    QWidget window;
    auto* box = new KitTextBox(&window);
    DialogsQt dialogs(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::MouseFocusReason);
    int entries = 0;
    box->GotFocus = [&] {
        ++entries;
        box->setText("");
    };
    box->KeyDown = [&](int, int) { dialogs.MsgBox("Could Not Open Port", "Error", MsgBoxIcon::Critical); };
    box->setText("AT\r\n");
    WhenShown<QMessageBox>([](QMessageBox& message) { message.accept(); });
    QTest::keyClick(box, Qt::Key_Return);
    window.activateWindow();  // what the window manager does when the message closes
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 10000));
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(box->text(), "AT\r\n");
}

TEST(DialogsQt, InputBoxGivesTheAnswerOrNothingOnCancel) {
    DialogsQt dialogs;
    QString title;
    WhenShown<QInputDialog>([&](QInputDialog& dialog) {
        title = dialog.windowTitle();
        dialog.setTextValue(QString::fromUtf8("12 \xC2\xB0"));  // ends in byte B0
        dialog.accept();
    });
    EXPECT_EQ(dialogs.InputBox("Please Enter Decimal Number", "", ""), "12 \xB0");
    EXPECT_EQ(title, QApplication::applicationName());

    WhenShown<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.InputBox("Please Enter Decimal Number", "Title", "5"), std::nullopt);
}

// The type the dialog shows for each file of the folder, once it shows them all.
std::map<std::string, std::string> ShownTypes(QFileDialog& dialog, const QString& folder,
                                              std::size_t files) {
    std::map<std::string, std::string> types;
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) return types;
    const QModelIndex root = model->index(folder);
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex name = model->index(row, 0, root);
        const QString type = model->type(name);
        if (!type.isEmpty()) types[model->fileName(name).toStdString()] = type.toStdString();
    }
    if (types.size() < files) types.clear();
    return types;
}

// Qt's own icon provider tells a file's type by its contents where its name
// says nothing, opening and reading it on the window's thread: a file whose
// read blocks (/proc/kmsg) froze the window for good. The dialog tells types by
// name and kind only, so it lists such a folder and goes on answering.
TEST(DialogsQt, FileDialogReadsNoFileToShowAFolder) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    WriteFile(folder / "blob", "%PDF-1.4\n");  // a PDF by its contents only
    WriteFile(folder / "empty", "");
    LeasedFile held(folder / "held", "%PDF-1.4\n");
    ASSERT_TRUE(held.leased()) << "the file system of the temporary folder refuses leases";
    Watchdog watchdog(std::chrono::seconds(30), [&] { held.release(); });

    std::map<std::string, std::string> types;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        const QString path = QString::fromStdString(folder.path().string());
        WhenReady([&, path] { return !(types = ShownTypes(dialog, path, 3)).empty(); },
                  [&dialog] { dialog.reject(); });
    });
    DialogsQt dialogs;
    dialogs.OpenFile({folder / "blob", ".*", "All files (*.*)|*.*|", 0});
    watchdog.stop();

    EXPECT_FALSE(watchdog.fired()) << "the window hung opening a file of the folder";
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types["blob"], types["empty"]);
    EXPECT_EQ(types["held"], types["empty"]);
}

// What the file dialog shows for each entry of a filter, and the patterns Qt
// reads from the first entry (it reads them from the last "(...)" of the text
// it is given).
TEST(DialogsQt, FileFiltersShowEachDescriptionWithItsPatternsOnce) {
    struct Case {
        const char* filter;
        std::vector<std::string> shown;
        std::vector<std::string> patterns;
    };
    const Case cases[] = {
        {"Plain Text Files (*.txt)|*.txt|", {"Plain Text Files (*.txt)"}, {"*.txt"}},
        {"All files (*.*)|*.*|", {"All files (*.*)"}, {"*"}},  // also names without a dot
        {"Some|*.a;*.b|Other (*.c)|*.c", {"Some (*.a;*.b)", "Other (*.c)"}, {"*.a", "*.b"}},
        {"Named (*.x)|*.y|", {"Named (*.x) (*.y)"}, {"*.y"}},  // the description shows others
    };
    DialogsQt dialogs;
    for (const Case& c : cases) {
        std::vector<std::string> shown, patterns;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            if (auto* types = dialog.findChild<QComboBox*>("fileTypeCombo"))
                for (int i = 0; i < types->count(); ++i)
                    shown.push_back(types->itemText(i).toStdString());
            if (auto* files = dialog.findChild<QFileSystemModel*>())
                for (const QString& pattern : files->nameFilters())
                    patterns.push_back(pattern.toStdString());
            dialog.reject();
        });
        dialogs.OpenFile({{}, ".*", c.filter, 0});
        EXPECT_EQ(shown, c.shown) << c.filter;
        EXPECT_EQ(patterns, c.patterns) << c.filter;
    }
}

}  // namespace
}  // namespace tramlix::qt
