/*
 * Tests that the option menu items and the line-monitor check box flip their state and write their
 * key to MivraComm.ini, leaving the file's other keys alone. The RecV pairs are also tested: each
 * port's two receive formats may be on together only when the file sets both. A new format applies
 * from the next received block.
 */
#include <gmock/gmock.h>

#include "tests/unit/window_fixture.h"

namespace tramlix::test {
namespace {

class OptionTogglesTest : public WindowTest {
protected:
    // The key's text in the settings file; "absent" when the file lacks it.
    std::string Key(std::string_view key) {
        // ReadINI returns "" for a missing key, as port_opening_test expects, so the raw file is
        // searched first to tell an unwritten key from one written empty.
        const std::string file = ReadFile(folder / "MivraComm.ini");
        if (file.find("\n" + std::string(key) + "=") == std::string::npos) return "absent";
        return logic.ReadINI("MivraComm", key, folder / "MivraComm.ini");
    }
};

// A first click must set the mark and store "1", and a second must clear it and store "0".
TEST_F(OptionTogglesTest, SingleSwitchesFlipAndStoreTheirKey) {
    const struct {
        FakeMenuItem& item;
        std::string_view key;
    } cases[] = {
        {w.EnableLineNo, "EnableLineNo"}, {w.MnuCRCL, "EnableCRCL"}, {w.mnuDataLog, "DataLogMode"},
        {w.SndHexA, "SendHexA"},          {w.SndHexB, "SendHexB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.item.Click();
        EXPECT_TRUE(c.item.checked());
        EXPECT_EQ(Key(c.key), "1");
        c.item.Click();
        EXPECT_FALSE(c.item.checked());
        EXPECT_EQ(Key(c.key), "0");
    }
}

// Turning data logging on must set DataLogOn and must not reset the line number or Port A's header
// state set beforehand.
TEST_F(OptionTogglesTest, DataLogModeKeepsItsFlagEqualToTheMark) {
    PortA().HeaderShown = true;
    State().LineNo = 7;
    w.mnuDataLog.Click();
    EXPECT_TRUE(logic.state().DataLogOn);
    EXPECT_EQ(logic.state().LineNo, 7) << "headers and line number stay as they are";
    EXPECT_TRUE(logic.portA().HeaderShown);
    w.mnuDataLog.Click();
    EXPECT_FALSE(logic.state().DataLogOn);
}

// One receive format of a port: the clicked item X and its partner Y.
struct Pair {
    FakeMenuItem& x;
    std::string_view xKey;
    FakeMenuItem& y;
    std::string_view yKey;
};

TEST_F(OptionTogglesTest, ReceiveFormatPairsFromEachState) {
    const Pair pairs[] = {
        {w.RecVHexA, "RecVHexA", w.RecVHexAscA, "RecVHexAscA"},
        {w.RecVHexAscA, "RecVHexAscA", w.RecVHexA, "RecVHexA"},
        {w.RecVHexB, "RecVHexB", w.RecVHexAscB, "RecVHexAscB"},
        {w.RecVHexAscB, "RecVHexAscB", w.RecVHexB, "RecVHexB"},
    };
    // X and Y before the click, then X, Y and both keys after it.
    const struct {
        // The states before the click, x for the clicked item and y for its partner.
        bool x, y;
        // The expected marks after the click. The two key fields that follow hold the expected
        // file texts, where "absent" means the key was never written.
        bool xAfter, yAfter;
        std::string_view xKey, yKey;
    } states[] = {
        {false, false, true, false, "1", "0"},  // the partner's key is written though it was clear
        {false, true, true, false, "1", "0"},
        {true, false, false, false, "0", "absent"},
        {true, true, false, true, "0", "absent"},  // both on from the file: the partner stays
    };
    // Every pair is crossed with every state, giving 16 cases. Setting X on always clears Y and
    // writes both keys. Clearing X writes only X's key and leaves Y's mark as it was.
    for (const Pair& p : pairs) {
        for (const auto& s : states) {
            SCOPED_TRACE(std::string(p.xKey) + (s.x ? " set" : " clear") + ", partner " +
                         (s.y ? "set" : "clear"));
            // An empty file before each case means an "absent" result can only come from this
            // click.
            Settings("");
            p.x.setChecked(s.x);
            p.y.setChecked(s.y);
            p.x.Click();
            EXPECT_EQ(p.x.checked(), s.xAfter);
            EXPECT_EQ(p.y.checked(), s.yAfter);
            EXPECT_EQ(Key(p.xKey), s.xKey);
            EXPECT_EQ(Key(p.yKey), s.yKey);
        }
    }
}

// Both formats come on from the file. Clearing the hex-only item leaves the hex-with-characters
// item set, so the next block shows each byte in hex followed by the characters, and that
// partner's stored "1" stays.
TEST_F(OptionTogglesTest, BothFormatsOnFromTheFileThenOneClick) {
    StartBothOpen("RecVHexA=1\r\nRecVHexAscA=1\r\n");
    A().Receive("A{");
    w.RecVHexA.Click();  // hex and characters remain
    A().Receive("A{");
    EXPECT_THAT(Pane(), ::testing::EndsWith(" 41 7B A {"));
    EXPECT_EQ(Key("RecVHexAscA"), "1");
}

// The log collects every block, so each part of the expected text belongs to the format in force
// when that block arrived. The last click turns the hex-with-characters format off again, and the
// final "A" comes out plain.
TEST_F(OptionTogglesTest, AFormatTakesEffectWithTheNextBlock) {
    StartBothOpen();
    A().Receive("A");
    w.RecVHexA.Click();
    A().Receive("A");
    w.RecVHexAscA.Click();
    A().Receive("A\x01");
    w.RecVHexAscA.Click();  // back to plain
    A().Receive("A");
    EXPECT_EQ(Log(), "A 41 A 01A");
}

// The box cycles 2 to 0, 0 to 1 and 1 to 0. The key stores "1" only when the new value is 1.
TEST_F(OptionTogglesTest, LineMonitorStoresOnOnlyForOne) {
    const struct {
        int before;
        int after;
        std::string_view key;
    } cases[] = {{2, 0, "0"}, {0, 1, "1"}, {1, 0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        w.ChkMonitor.setValue(c.before);
        w.ChkMonitor.click();
        EXPECT_EQ(w.ChkMonitor.value(), c.after);
        EXPECT_EQ(Key("LineMonitor"), c.key);
    }
}

// Two unrelated writes must keep par5 and the existing SendHexA entry untouched.
TEST_F(OptionTogglesTest, ClicksKeepTheFilesOtherKeys) {
    Settings("par5=3\r\nSendHexA=1\r\n");
    w.SndHexB.Click();
    w.ChkMonitor.click();
    EXPECT_EQ(Key("par5"), "3");
    EXPECT_EQ(Key("SendHexA"), "1");
    EXPECT_EQ(Key("SendHexB"), "1");
    EXPECT_EQ(Key("LineMonitor"), "0");
}

}  // namespace
}  // namespace tramlix::test
