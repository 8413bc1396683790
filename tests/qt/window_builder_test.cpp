/*
 * Builds the main window from MainForm's layout and checks it against the form: geometry in twips
 * and parents, captions, colours and fonts, hidden panels, stacking, tab order, menus, the Ctrl+F
 * shortcut and lookup by name. The fixture builds a fresh BuiltWindow for each test and binds a
 * reference to its window. Widgets are reached through built.widget, find<T>, menu and menuItem,
 * which throw std::logic_error for an unknown name and also for a known name asked for under the
 * wrong type. Tests that need focus or real input call ShowActive first; the others inspect the
 * window without showing it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "qt/window/window_controls.h"
#include "workspace/main_form.h"
#include "qt/base/twips.h"
#include "qt/display_pane/display_pane_widget.h"
#include "qt/kit/kit_button.h"
#include "qt/kit/kit_check_button.h"
#include "qt/kit/kit_combo_box.h"
#include "qt/kit/kit_label.h"
#include "qt/kit/kit_panel.h"
#include "qt/kit/kit_text_box.h"
#include "qt/window/window_builder.h"

namespace tramlix::qt {
namespace {

class BuiltMainWindow : public ::testing::Test {
protected:
    // Declared before `window` because members are initialised in declaration order, so `built`
    // must exist when the reference is bound.
    BuiltWindow built{MainForm()};
    MainWindow& window = built.window();

    // The form's control on top at that point of the window.
    std::string NameAt(QPoint at) const {
        // childAt gives the innermost widget. Walking up through the parents skips Qt's own
        // children, which are unnamed or prefixed "qt_", and stops at the form's named control.
        // The result is an empty string when nothing lies at that point.
        for (QWidget* w = window.childAt(at); w; w = w->parentWidget()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                return w->objectName().toStdString();
        }
        return {};
    }
    bool CoveredBy(const char* name, const char* panel) const {
        // True when the widget on top at the control's own point belongs to the panel, which means
        // the panel hides the control there.
        QWidget* top = window.childAt(PointOf(name));
        return top && built.widget(panel)->isAncestorOf(top);
    }
    // A point of the control that the form fixes: the centre of a control with
    // a size, just inside the top left of a label that sizes itself to its
    // caption (how far such a label reaches depends on the font's metrics).
    QPoint PointOf(const char* name) const {
        QWidget* w = built.widget(name);
        // QSize::isEmpty holds when either side is zero or less, so a form entry with no width or
        // height counts as a label that sizes itself.
        const bool sizesItself = FormSize(name).isEmpty();
        return w->mapTo(&window, sizesItself ? QPoint(1, 1) : w->rect().center());
    }
    static QSize FormSize(std::string_view name) {
        // Builds a fresh MainForm on each call and scans it in order. An unknown name records a
        // failure that does not stop the test and returns an empty QSize, which PointOf then
        // treats like a label that sizes itself.
        for (const ControlLayout& layout : MainForm().controls)
            if (layout.name == name) return {layout.width, layout.height};
        ADD_FAILURE() << "no control " << name << " in the form";
        return {};
    }
    void ShowActive() {
        window.show();
        window.activateWindow();
        // An ASSERT inside a helper returns only from the helper, so the calling test goes on
        // after a failed activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(BuiltMainWindow, PlacesControlsInTwipsInsideTheirParents) {
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    const Place places[] = {
        {"CNTMain", 0, 0, 10545, 6450},    {"BtnEXIT", 10200, 0, 300, 300},
        {"CmbCommPort", 120, 600, 840, 300}, {"CmdSaveCOMM2", 3000, 600, 495, 375},
        {"TxtSend2", 5400, 5699, 5055, 255}, {"TxtDisp2", 120, 120, 10095, 4755},
        {"Help", 6120, 120, 4095, 1575},   {"Label4", 120, 480, 4095, 975},
        {"CntComm1", 2280, 0, 3735, 375},  {"LblFormMove", -2160, 0, 6135, 1815},
    };
    // Each expected rectangle is given in the form's twips and converted through TwipsRect against
    // the window. LblFormMove's left of -2160 shows that a control may start outside its parent.
    for (const Place& p : places) {
        EXPECT_EQ(built.widget(p.name)->geometry(),
                  TwipsRect(p.left, p.top, p.width, p.height, &window))
            << p.name;
    }
    EXPECT_EQ(built.widget("TxtDisp2")->parentWidget(), built.widget("TxtFrame"));
    EXPECT_EQ(built.widget("MsgClose")->parentWidget(), built.widget("MyMsgBox"));
    EXPECT_EQ(built.widget("Label6")->pos(),
              QPoint(TwipsToPixels(120, &window), TwipsToPixels(480, &window)));
    // Compared with the form's own figure of 375, while the geometry checks above go through the
    // pixel conversion.
    EXPECT_EQ(built.find<KitPanel>("CntComm2").height(), 375);
}

TEST_F(BuiltMainWindow, ShowsTheFormsCaptionsAndInitialTexts) {
    EXPECT_EQ(built.find<KitPanel>("CntComm2").caption(), "Port A Settings");
    EXPECT_EQ(built.find<KitPanel>("CNTStatus").caption(), "");
    // "Menu" and "Functions" show once: their labels lie over the panels' headers.
    EXPECT_EQ(built.find<KitPanel>("CntMenu").caption(), "Menu");
    // The panel keeps its caption text even though it does not draw it; the labels lBLMENU and
    // LblFunctions show it instead.
    EXPECT_FALSE(built.find<KitPanel>("CntMenu").captionShown());
    EXPECT_FALSE(built.find<KitPanel>("CntFunctions").captionShown());
    EXPECT_TRUE(built.find<KitPanel>("CntComm1").captionShown());
    EXPECT_TRUE(built.find<KitPanel>("Help").captionShown());
    EXPECT_EQ(built.find<KitTextBox>("TxtSearch").text(), "Hit 'ENTER' To Search");
    EXPECT_EQ(built.find<KitTextBox>("TxtSend").text(), "Hit 'ENTER' To Send");
    EXPECT_EQ(built.find<KitComboBox>("CmbBaudRate2").text(), "9600");
    EXPECT_EQ(built.find<KitComboBox>("CmbParity").text(), "n");
    EXPECT_EQ(built.find<KitLabel>("lblchkmon").caption(), "Line Monitor");
    // Only the length of the long help caption is checked here; its full text is checked in the
    // shell tests.
    EXPECT_EQ(built.find<KitLabel>("Label4").caption().size(), 196u);
    // The form's initial 2 is kept as it is. The next test shows that a click moves it from 2 to
    // 0.
    EXPECT_EQ(built.find<KitCheckButton>("ChkMonitor").value(), 2);
    EXPECT_EQ(built.find<KitButton>("CmdFind").picture(), Picture::Scan);
    EXPECT_EQ(built.find<KitButton>("BtnMin").picture(), Picture::Minimise);
    EXPECT_TRUE(built.find<KitButton>("BtnEXIT").text().isEmpty());
}

// "Line Monitor" beside the check button is its caption: a click on it is a
// click on the button, with the same rules.
TEST_F(BuiltMainWindow, ClickOnTheLineMonitorCaptionClicksTheCheckButton) {
    // QTest's mouse events need a shown, active window.
    ShowActive();
    auto& button = built.find<KitCheckButton>("ChkMonitor");
    QWidget* caption = built.widget("lblchkmon");
    std::vector<int> seen;
    // Click records the value after each change, so three clicks trace the steps 2→0, 0→1 and 1→0.
    button.Click = [&] { seen.push_back(button.value()); };
    for (int i = 0; i < 3; ++i) QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0})) << "from the form's 2";

    // Only a whole left click on the caption counts.
    QTest::mouseClick(caption, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(2, 2));
    // The release falls outside the caption at (-5,-5), so this press and release do not make a
    // click.
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(seen.size(), 3u);

    // A disabled button ignores clicks on its caption too, and its value stays at 0.
    button.setEnabled(false);
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(button.value(), 0);
}

TEST_F(BuiltMainWindow, GivesTheFormsColoursAndFonts) {
    auto text = [&](const char* name) {
        // Masking with 0xFFFFFF drops the alpha byte of the QRgb, so the colour compares as a
        // plain 24-bit RGB number.
        return built.widget(name)->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(text("Label6"), 0xFF8080u);
    EXPECT_EQ(text("LblSend"), 0x8080FFu);
    EXPECT_EQ(text("lBLMENU"), 0x404040u);
    EXPECT_EQ(built.widget("TxtSend")->palette().color(QPalette::Text).rgb() & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(built.find<KitButton>("CmdSaveCOMM1").secondColor(), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(built.widget("ChkMonitor")->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xFF));

    EXPECT_TRUE(built.widget("Label6")->font().bold());
    EXPECT_TRUE(built.widget("Label7")->font().bold());
    EXPECT_FALSE(built.widget("LblReceived")->font().bold());
    // The size is fractional, so it is compared as a double.
    EXPECT_DOUBLE_EQ(built.widget("TxtSend")->font().pointSizeF(), 8.25);
    // Compared with the window's family rather than with a named font.
    EXPECT_EQ(built.widget("CmbDbits")->font().family(), window.font().family());
}

TEST_F(BuiltMainWindow, KeepsTheResultAndHelpPanelsHidden) {
    for (const char* name : {"MyMsgBox", "Help"}) {
        auto& panel = built.find<KitPanel>(name);
        // visible() reports the panel's own flag before the window is ever shown.
        EXPECT_FALSE(panel.visible()) << name;
    }
    // BtnClose's own flag is set, yet once the window is shown isVisible() is false: that needs
    // every ancestor shown, and the Help panel stays hidden.
    EXPECT_TRUE(built.find<KitButton>("BtnClose").visible());
    ShowActive();
    EXPECT_FALSE(built.widget("BtnClose")->isVisible());
    EXPECT_TRUE(built.widget("TxtDisp2")->isVisible());
}

TEST_F(BuiltMainWindow, LaysLabelsAndPanelsAsTheFormStacksThem) {
    // The drag label lies under the panel's own controls, over its header.
    auto& portA = built.find<KitPanel>("CntComm1");
    // At the panel's centre the drag label is on top of the panel, while the panel's buttons stay
    // above the label.
    EXPECT_EQ(NameAt(PointOf("CntComm1")), "LblFormMove");
    EXPECT_EQ(NameAt(PointOf("CmdComm1")), "CmdComm1");
    EXPECT_EQ(NameAt(PointOf("CntComm2")), "Label3");
    EXPECT_EQ(NameAt(PointOf("CmdComm2")), "CmdComm2");
    // The menu labels lie over their panels, so the pointer reaches them.
    EXPECT_EQ(NameAt(PointOf("lBLMENU")), "lBLMENU");
    EXPECT_EQ(NameAt(PointOf("LblFunctions")), "LblFunctions");

    EXPECT_EQ(NameAt(PointOf("TxtSearch")), "TxtSearch");
    EXPECT_EQ(NameAt(PointOf("LblSend")), "LblSend");
    // Expanded, a settings panel covers what lies below it.
    portA.setHeight(1815);
    built.find<KitPanel>("CntComm2").setHeight(1815);
    for (const char* below : {"TxtSearch", "ChkMonitor", "lblchkmon"})
        EXPECT_TRUE(CoveredBy(below, "CntComm1")) << below;
    for (const char* below : {"Label7", "LblSend"}) EXPECT_TRUE(CoveredBy(below, "CntComm2")) << below;
    // Controls inside an expanded panel stay on top of it.
    EXPECT_EQ(NameAt(PointOf("CmbCommPort")), "CmbCommPort");
    EXPECT_EQ(NameAt(PointOf("CmdSaveCOMM2")), "CmdSaveCOMM2");
}

TEST_F(BuiltMainWindow, FollowsTheFocusOrderAndPassesOverWhatCannotTakeIt) {
    ShowActive();
    // TxtDisp2 holds the focus as soon as the window is shown.
    EXPECT_EQ(QApplication::focusWidget(), built.widget("TxtDisp2"));
    // Disabled before the walk, so the expected order shows that Tab passes over it.
    built.find<KitTextBox>("TxtSend2").setEnabled(false);
    const char* expected[] = {"BtnEXIT", "CntMenu", "CntFunctions", "ChkMonitor", "TxtSearch",
                              "TxtSend", "CntComm2", "CmdComm2"};
    for (const char* name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), built.widget(name)) << name;
    }
    // Tab from cmbFlow has to pass hidden controls, then wraps from BtnMin back to TxtDisp2.
    built.widget("cmbFlow")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Help and BtnClose are hidden
    EXPECT_EQ(QApplication::focusWidget(), built.widget("BtnMin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // MyMsgBox and MsgClose too
    EXPECT_EQ(QApplication::focusWidget(), built.widget("TxtDisp2"));
}

TEST_F(BuiltMainWindow, HasTheThreeHiddenMenusWithTheirItemsInOrder) {
    auto captions = [&](const char* menu) {
        std::vector<std::string> out;
        for (QAction* action : built.menu(menu).actions()) out.push_back(action->text().toStdString());
        return out;
    };
    const auto main = captions("mnuMenu");
    // ASSERT guards main[5] and back() against a shorter list.
    ASSERT_EQ(main.size(), 16u);
    EXPECT_EQ(main.front(), "LoadFile (Hex View)");
    EXPECT_EQ(main[5], "Send With Carriage Return And  Line Feed");
    EXPECT_EQ(main.back(), "Print");
    EXPECT_EQ(captions("mnuFunctions"),
              (std::vector<std::string>{"Translate HEX To ASCII", "Translate ASCII To HEX",
                                        "Translate DEC to Binary",
                                        "Calculate BCC (1 Digit)  [ Hex Data Only ]",
                                        "Calculate BCC (2 Digit)  [ Hex Data Only ]",
                                        "Calculate CHECKSUM "}));
    EXPECT_EQ(captions("MnContext"), (std::vector<std::string>{"Copy", "Paste"}));
    EXPECT_FALSE(built.menu("mnuMenu").isVisible());
    EXPECT_DOUBLE_EQ(built.menu("mnuFunctions").font().pointSizeF(), 8.25);
    // Every item of the form starts enabled and unchecked.
    for (const MenuItemLayout& layout : MainForm().menuItems) {
        EXPECT_TRUE(built.menuItem(layout.name).enabled()) << layout.name;
        EXPECT_FALSE(built.menuItem(layout.name).checked()) << layout.name;
    }
}

TEST_F(BuiltMainWindow, CtrlFRunsFindFromAnywhereInTheWindow) {
    EXPECT_EQ(built.menuItem("mnuFIND").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    ShowActive();
    int finds = 0;
    built.menuItem("mnuFIND").Click = [&] { ++finds; };
    // The same Ctrl+F goes to three different focused widgets, and each must reach mnuFIND's
    // Click.
    for (const char* name : {"TxtDisp2", "TxtSend", "CmbBaudRate"}) {
        built.widget(name)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    }
    EXPECT_EQ(finds, 3);
}

TEST_F(BuiltMainWindow, HandsTheLogicItsControlsByName) {
    const PortLinkControls c = PortLinkControlsOf(built);
    const WorkspaceControls wc = WorkspaceControlsOf(built);
    // Compared by address, so the logic holds the very widgets the builder made. static_cast moves
    // each pointer to its base part, so the comparison holds wherever that base lies in the
    // object.
    EXPECT_EQ(&c.CmbCommPort2, &built.find<ComboBox>("CmbCommPort2"));
    EXPECT_EQ(&c.TxtDisp2, &built.find<DisplayPane>("TxtDisp2"));
    EXPECT_EQ(&wc.LBLMSGBOX, &built.find<Label>("LBLMSGBOX"));
    EXPECT_EQ(&wc.mnuMenu, static_cast<Menu*>(&built.menu("mnuMenu")));
    EXPECT_EQ(&wc.mnuPaste, static_cast<MenuItem*>(&built.menuItem("mnuPaste")));
    EXPECT_EQ(&wc.form, static_cast<Form*>(&built.window()));
    try {
        built.widget("CmbNoSuch");
        ADD_FAILURE() << "no error for a missing name";
    } catch (const std::logic_error& e) {
        // The error message names the control that was asked for.
        EXPECT_NE(std::string(e.what()).find("CmbNoSuch"), std::string::npos);
    }
    // A known name asked for under the wrong type throws as well.
    EXPECT_THROW(built.find<ComboBox>("TxtSend"), std::logic_error);
    EXPECT_THROW(built.menuItem("mnuNoSuch"), std::logic_error);
}

}  // namespace
}  // namespace tramlix::qt
