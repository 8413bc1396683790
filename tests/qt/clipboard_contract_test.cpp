// What the display pane's Copy and Paste rely on of the clipboard, checked on
// the fake and on the system's clipboard (offscreen) alike.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <string>

#include "qt/services/clipboard_qt.h"
#include "tests/fakes/fake_clipboard.h"
#include "tests/qt/rig_names.h"

namespace tramlix::test {
namespace {

struct FakeClipboardRig {
    static constexpr const char* kName = "Fake";
    FakeClipboard clipboard;
    // Another program leaves something that is not text.
    void holdNoText() { clipboard.text.reset(); }
};

struct QtClipboardRig {
    static constexpr const char* kName = "Qt";
    qt::ClipboardQt clipboard;
    void holdNoText() { QGuiApplication::clipboard()->clear(); }
};

template <class Rig>
class ClipboardContract : public ::testing::Test {
protected:
    Rig rig;
};

using ClipboardRigs = ::testing::Types<FakeClipboardRig, QtClipboardRig>;
TYPED_TEST_SUITE(ClipboardContract, ClipboardRigs, RigNames);

TYPED_TEST(ClipboardContract, ATextReplacesWhatItHeldWithEveryByteKept) {
    Clipboard& clipboard = this->rig.clipboard;
    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b) all[static_cast<std::size_t>(b)] = static_cast<char>(b);
    clipboard.SetText("first");
    clipboard.SetText(all);
    EXPECT_TRUE(clipboard.GetText() == all);
    clipboard.SetText("");
    EXPECT_EQ(clipboard.GetText(), "");
}

TYPED_TEST(ClipboardContract, NoTextReadsAsEmpty) {
    Clipboard& clipboard = this->rig.clipboard;
    clipboard.SetText("kept?");
    this->rig.holdNoText();
    EXPECT_EQ(clipboard.GetText(), "");
}

}  // namespace
}  // namespace tramlix::test
