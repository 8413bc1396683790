// What the logic relies on of the window's controls, checked on the fakes and
// on the kit's widgets alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/qt/control_rigs.h"

namespace tramlix::test {
namespace {

// Every byte value from `first` up to 255 in ascending order; BytesFrom(1) leaves out only NUL,
// and BytesFrom(' ') leaves out every byte below the space.
std::string BytesFrom(int first) {
    std::string bytes;
    for (int b = first; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

// One fixture per control kind; each rig owns the control, and a kit rig also owns the unshown
// window that holds it.
template <class Rig>
class ControlContract : public ::testing::Test {
protected:
    Rig rig;
};

using ControlRigs = ::testing::Types<FakeCheckButtonRig, KitCheckButtonRig, FakeComboBoxRig, KitComboBoxRig,
                                     FakeTextBoxRig, KitTextBoxRig, FakeLabelRig, KitLabelRig>;
TYPED_TEST_SUITE(ControlContract, ControlRigs, RigNames);

// The logic sets them during start-up, before the window shows, and reads them back.
TYPED_TEST(ControlContract, EnabledAndVisibleAreWhatTheLogicSetWhetherTheWindowShowsOrNot) {
    Control& control = this->rig.control;
    // The first pass runs before the window has shown and the second after showWindow; both must
    // read back exactly what was set, so visible() reports the logic's choice, not whether the
    // widget is on screen.
    for (const bool shown : {false, true}) {
        if (shown) this->rig.showWindow();
        control.setEnabled(false);
        control.setVisible(false);
        EXPECT_FALSE(control.enabled()) << "shown " << shown;
        EXPECT_FALSE(control.visible()) << "shown " << shown;
        control.setEnabled(true);
        control.setVisible(true);
        EXPECT_TRUE(control.enabled()) << "shown " << shown;
        EXPECT_TRUE(control.visible()) << "shown " << shown;
    }
}

template <class Rig>
class CheckButtonContract : public ControlContract<Rig> {};

using CheckButtonRigs = ::testing::Types<FakeCheckButtonRig, KitCheckButtonRig>;
TYPED_TEST_SUITE(CheckButtonContract, CheckButtonRigs, RigNames);

TYPED_TEST(CheckButtonContract, AClickTurnsZeroIntoOneAndAnyOtherValueIntoZeroBeforeClickRuns) {
    CheckButton& button = this->rig.control;
    std::vector<int> seen;
    // Recording value() inside Click proves the new value is already in place when the handler
    // runs.
    button.Click = [&] { seen.push_back(button.value()); };
    // Before and after one click: 0 becomes 1, while 1, 2, 7 and -1 all become 0.
    const std::pair<int, int> clicks[] = {{0, 1}, {1, 0}, {2, 0}, {7, 0}, {-1, 0}};
    for (const auto& [before, after] : clicks) {
        seen.clear();
        button.setValue(before);
        EXPECT_EQ(button.value(), before) << "any number is kept";
        this->rig.click();
        EXPECT_EQ(seen, std::vector<int>{after}) << before;
        EXPECT_EQ(button.value(), after) << before;
    }
}

TYPED_TEST(CheckButtonContract, WhileDisabledAClickDoesNothing) {
    CheckButton& button = this->rig.control;
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    // Each value stays put through a disabled click; the loop ends with the value at 5.
    for (const int value : {0, 1, 5}) {
        button.setValue(value);
        button.setEnabled(false);
        this->rig.click();
        EXPECT_EQ(clicks, 0) << value;
        EXPECT_EQ(button.value(), value);
        EXPECT_FALSE(button.enabled());
    }
    // Once re-enabled, the click runs Click once and turns the leftover 5 into 0.
    button.setEnabled(true);
    this->rig.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.value(), 0);
}

template <class Rig>
class ComboBoxContract : public ControlContract<Rig> {};

using ComboBoxRigs = ::testing::Types<FakeComboBoxRig, KitComboBoxRig>;
TYPED_TEST_SUITE(ComboBoxContract, ComboBoxRigs, RigNames);

TYPED_TEST(ComboBoxContract, ListIsNumberedFromOneAndLeavesTheTextAlone) {
    ComboBox& box = this->rig.control;
    box.setText("9600");
    for (const char* item : {"75", "110", "134"}) box.addItem(item);
    EXPECT_EQ(box.text(), "9600");
    // Three items; list() counts from 1, so list(1) is the first item and list(3) the last.
    EXPECT_EQ(box.listCount(), 3);
    EXPECT_EQ(box.list(1), "75");
    EXPECT_EQ(box.list(3), "134");
    // Position 0, a negative position and a position past the end all read as an empty string.
    for (int outside : {0, -1, 4}) EXPECT_EQ(box.list(outside), "") << outside;

    // clear empties only the list; the text 9600 stays.
    box.clear();
    EXPECT_EQ(box.listCount(), 0);
    EXPECT_EQ(box.text(), "9600");
    // list(0) is outside the list, so this sets the text to empty.
    box.setText(box.list(0));
    EXPECT_EQ(box.text(), "");
}

// What the settings file holds goes into the text and the list unchanged.
TYPED_TEST(ComboBoxContract, TextAndItemsKeepEveryByte) {
    ComboBox& box = this->rig.control;
    // Bytes 32 to 255, 224 of them, so no control characters.
    const std::string bytes = BytesFrom(' ');
    box.setText(bytes);
    box.addItem(bytes);
    EXPECT_EQ(box.text(), bytes);
    EXPECT_EQ(box.list(1), bytes);
}

template <class Rig>
class TextBoxContract : public ControlContract<Rig> {};

using TextBoxRigs = ::testing::Types<FakeTextBoxRig, KitTextBoxRig>;
TYPED_TEST_SUITE(TextBoxContract, TextBoxRigs, RigNames);

TYPED_TEST(TextBoxContract, KeepsCrLfAndEveryByteExactly) {
    TextBox& box = this->rig.control;
    box.setText("AT\r\n");
    EXPECT_EQ(box.text(), "AT\r\n");
    // Bytes 1 to 255: NUL is the only byte left out.
    const std::string all = BytesFrom(1);
    box.setText(all);
    EXPECT_EQ(box.text(), all);
    // Selects the bytes 1 to 4, so selection positions are counted in bytes.
    this->rig.select(0, 4);
    EXPECT_EQ(box.selText(), all.substr(0, 4));
}

// A tool of the Functions menu reads the selection while the focus is elsewhere.
TYPED_TEST(TextBoxContract, SelectionIsWhatTheUserMarkedUntilANewTextComes) {
    TextBox& box = this->rig.control;
    EXPECT_EQ(box.selText(), "");
    box.setText("abcdef");
    this->rig.select(1, 3);
    EXPECT_EQ(box.selText(), "bcd");
    // For the kit box this sends a real focus-out event, which must not drop the selection.
    this->rig.leaveFocus();
    EXPECT_EQ(box.selText(), "bcd") << "the focus went elsewhere";
    // Ten bytes from position 4 run past the six-byte text, so the selection is clamped to "ef".
    this->rig.select(4, 10);
    EXPECT_EQ(box.selText(), "ef");
    box.setText("abcdef");
    EXPECT_EQ(box.selText(), "") << "a new text, even the same";
}

template <class Rig>
class LabelContract : public ControlContract<Rig> {};

using LabelRigs = ::testing::Types<FakeLabelRig, KitLabelRig>;
TYPED_TEST_SUITE(LabelContract, LabelRigs, RigNames);

TYPED_TEST(LabelContract, ChangeRunsOnlyWhenTheCaptionChanges) {
    Label& label = this->rig.control;
    std::vector<std::string> seen;
    label.Change = [&] { seen.push_back(label.caption()); };
    // The first empty caption and the repeated "Received: " match what the label already holds, so
    // only three of the five settings run Change.
    for (const char* caption : {"", "Received: ", "Received: ", "Received: 5 bytes", ""})
        label.setCaption(caption);
    EXPECT_EQ(seen, (std::vector<std::string>{"Received: ", "Received: 5 bytes", ""}));
}

TYPED_TEST(LabelContract, ACaptionThatChangeSetsStandsLast) {
    Label& label = this->rig.control;
    std::vector<std::string> seen;
    // Change sets a new caption from inside itself; that nested change runs Change again, and the
    // nested caption is the one left standing.
    label.Change = [&] {
        seen.push_back(label.caption());
        if (label.caption() == "first") label.setCaption("second");
    };
    label.setCaption("first");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(label.caption(), "second");
}

TYPED_TEST(LabelContract, KeepsEveryByteAndAHugeCaptionWhole) {
    Label& label = this->rig.control;
    const std::string all = BytesFrom(0);
    label.setCaption(all);
    EXPECT_EQ(label.caption(), all);
    // 8 << 20 is 8 MiB of 'x' after a CR LF header, compared with == so a failure does not print
    // it.
    const std::string huge = "Total Bytes:3\r\n" + std::string(8 << 20, 'x');
    label.setCaption(huge);
    EXPECT_TRUE(label.caption() == huge);
}

// A fixture of its own rather than ControlContract: the menu item rigs have no window to show.
template <class Rig>
class MenuItemContract : public ::testing::Test {
protected:
    Rig rig;
};

using MenuItemRigs = ::testing::Types<FakeMenuItemRig, KitMenuItemRig>;
TYPED_TEST_SUITE(MenuItemContract, MenuItemRigs, RigNames);

TYPED_TEST(MenuItemContract, ChoosingItRunsClickAndLeavesTheMarkToTheLogic) {
    MenuItem& item = this->rig.control;
    std::vector<bool> seen;
    item.Click = [&] { seen.push_back(item.checked()); };
    // Choosing does not toggle the check mark: Click sees false, then the true the test set, and
    // the mark stays as it was set.
    this->rig.choose();
    EXPECT_FALSE(item.checked());
    item.setChecked(true);
    this->rig.choose();
    EXPECT_TRUE(item.checked());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    // Choosing a disabled item runs no Click, so seen keeps its two entries.
    item.setEnabled(false);
    this->rig.choose();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(item.enabled());
    item.setEnabled(true);
    EXPECT_TRUE(item.enabled());
}

}  // namespace
}  // namespace tramlix::test
