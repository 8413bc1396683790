// What the logic relies on of a message box and an input box, checked on the
// fake and on the Qt dialogs (offscreen, answered from their own loop) alike.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QMessageBox>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "qt/base/qstring_bytes.h"
#include "qt/services/dialogs_qt.h"
#include "tests/fakes/fake_dialogs.h"
#include "tests/qt/rig_names.h"
#include "tests/qt/when_shown.h"

namespace tramlix::test {
namespace {

// Each rig answers the next dialog as the user would and tells what it showed;
// `meanwhile` runs while the dialog is up.
struct FakeDialogsRig {
    static constexpr const char* kName = "Fake";
    FakeDialogs dialogs;

    // The fake keeps the callback in whileShown; what it showed is read back as the last entry of
    // messages.
    void answerMessage(std::function<void()> meanwhile) { dialogs.whileShown = std::move(meanwhile); }
    ShownMessage shownMessage() const { return dialogs.messages.back(); }

    // An empty answer stands for Cancel.
    void answerInput(std::optional<std::string> answer, std::function<void()> meanwhile) {
        dialogs.inputAnswer = std::move(answer);
        dialogs.whileShown = std::move(meanwhile);
    }
    ShownInput shownInput() const { return dialogs.inputs.back(); }
};

// Maps the Qt box's icon back to the logic's kind: Warning is Exclamation, and any other icon,
// such as Question or no icon, reads as None.
MsgBoxIcon FromQt(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical: return MsgBoxIcon::Critical;
    case QMessageBox::Warning: return MsgBoxIcon::Exclamation;
    case QMessageBox::Information: return MsgBoxIcon::Information;
    default: return MsgBoxIcon::None;
    }
}

// Answers the real dialogs from inside their own event loop and keeps what they displayed,
// converted back to bytes so it compares with what the logic passed.
struct QtDialogsRig {
    static constexpr const char* kName = "Qt";
    qt::DialogsQt dialogs;
    ShownMessage message;
    ShownInput input;

    void answerMessage(std::function<void()> meanwhile) {
        // meanwhile is captured by value because the hook runs later, inside MsgBox, after
        // answerMessage has returned.
        WhenShown<QMessageBox>([this, meanwhile](QMessageBox& box) {
            message = {qt::QStringToBytes(box.text()), qt::QStringToBytes(box.windowTitle()),
                       FromQt(box.icon())};
            if (meanwhile) meanwhile();
            // Accepting closes the box, so MsgBox returns.
            box.accept();
        });
    }
    ShownMessage shownMessage() const { return message; }

    void answerInput(std::optional<std::string> answer, std::function<void()> meanwhile) {
        WhenShown<QInputDialog>([this, answer, meanwhile](QInputDialog& box) {
            input = {qt::QStringToBytes(box.labelText()), qt::QStringToBytes(box.windowTitle()),
                     qt::QStringToBytes(box.textValue())};
            if (meanwhile) meanwhile();
            // No answer means Cancel, so the dialog is rejected.
            if (!answer) return box.reject();
            // Converted so that a byte such as 0xB0 reaches the dialog as its character and comes
            // back unchanged.
            box.setTextValue(qt::BytesToQString(*answer));
            box.accept();
        });
    }
    ShownInput shownInput() const { return input; }
};

template <class Rig>
class DialogsContract : public ::testing::Test {
protected:
    Rig rig;
};

using DialogsRigs = ::testing::Types<FakeDialogsRig, QtDialogsRig>;
TYPED_TEST_SUITE(DialogsContract, DialogsRigs, RigNames);

// A receive handler runs while a message is up, before MsgBox returns.
TYPED_TEST(DialogsContract, AMessageShowsItsTextTitleAndIconWhileTheLoopRuns) {
    // The cases cover every icon kind, a CR LF inside the text and a byte above 0x7F in a file
    // name.
    const ShownMessage messages[] = {
        {"[ PORT A] !!COMM Port Is Busy or Not Available!!", "COMM Error", MsgBoxIcon::Critical},
        {"Can Not Send Emtpy Data", " Error", MsgBoxIcon::Critical},
        {"Could not load \"caf\xE9.bin\": No such file or directory.", "LoadFile (Hex View)",
         MsgBoxIcon::Exclamation},
        {"line 1\r\nline 2", "Information", MsgBoxIcon::Information},
        {"plain", "None", MsgBoxIcon::None},
    };
    for (const ShownMessage& message : messages) {
        bool ranMeanwhile = false;
        this->rig.answerMessage([&] { ranMeanwhile = true; });
        // MsgBox returns only once the rig's answer has closed the dialog, so meanwhile has run by
        // then.
        this->rig.dialogs.MsgBox(message.text, message.title, message.icon);
        EXPECT_EQ(this->rig.shownMessage(), message) << message.text;
        EXPECT_TRUE(ranMeanwhile) << message.text;
    }
}

TYPED_TEST(DialogsContract, AnInputBoxGivesTheAnswerOrNothingWhenCancelled) {
    bool ranMeanwhile = false;
    this->rig.answerInput("12 \xB0", [&] { ranMeanwhile = true; });
    // The answer holds the byte 0xB0; shownInput below checks the prompt, the title and the
    // default 5.
    EXPECT_EQ(this->rig.dialogs.InputBox("Please Enter Decimal Number", "Title", "5"), "12 \xB0");
    EXPECT_EQ(this->rig.shownInput(), (ShownInput{"Please Enter Decimal Number", "Title", "5"}));
    EXPECT_TRUE(ranMeanwhile);

    this->rig.answerInput(std::nullopt, nullptr);
    // A cancelled box gives nullopt, which is distinct from an empty answer.
    EXPECT_EQ(this->rig.dialogs.InputBox("Please Enter Decimal Number", "Title", ""), std::nullopt);
}

}  // namespace
}  // namespace tramlix::test
