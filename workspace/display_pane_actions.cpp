// What the display pane does of its own: a click converts the word at the
// caret into the status line, the right button opens Copy and Paste, Enter
// finds backwards (a line break in comment mode), Esc clears the screen, and
// comment mode opens it for typing.
#include <string>
#include <string_view>
#include <utility>

#include "conversions/conversions.h"
#include "platform/keys.h"
#include "platform/version.h"
#include "port_link/try_step.h"
#include "workspace/hex_selection.h"
#include "workspace/memory_room.h"
#include "workspace/word_at_caret.h"
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix {

// Port A's receive format decides which way the word is read; Port B's never
// does. A word can be megabytes long: it is converted a piece at a time straight
// into the status text, once there is memory for it; should there be none, the
// status line stays as it was.
void ZarUdovAduduzi::TxtDisp2_Click() {
    if (state().HexViewLoaded) return;
    TryStep([&] {
        const std::string_view word = WordAtCaret(c.TxtDisp2);
        const bool hex = c.RecVHexA.checked() || c.RecVHexAscA.checked();
        std::string status = VersionText(" ") + std::string(20, ' ');
        const std::size_t converted = hex ? (word.size() + 1) / 2 : 3 * word.size();
        ReserveFor(status, converted, "The status line");
        if (hex)
            AppendInPieces(status, word, [](std::string_view pairs) { return HexToChar(pairs); });
        else
            AppendInPieces(status, word, [](std::string_view bytes) { return Hexconvert(bytes); });
        c.CNTStatus.setCaption(std::move(status));
    });
}

void ZarUdovAduduzi::TxtDisp2_MouseDown(int Button, int /*Shift*/, int /*X*/, int /*Y*/) {
    if (Button == mouse_button::Right) wc.MnContext.popup();
}

// The key goes on to the pane afterwards. In comment mode Enter is the pane's
// own line break and runs no find: a find would select received text for the
// next typed key to replace. "FIND" and Ctrl+F still find.
void ZarUdovAduduzi::TxtDisp2_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode == key::Enter && !wc.EnableAddComment.checked()) cmdFindLast_Click();
    if (KeyCode == key::Escape) ClearScreen();
}

// The whole text, whatever is selected. A clipboard that can't be used leaves
// everything as it was.
void ZarUdovAduduzi::mnuTxtCopy_Click() {
    TryStep([&] { services.clipboard.SetText(c.TxtDisp2.text()); });
}

// Replaces the whole text, also with nothing when the clipboard holds no text;
// the hex view flag and the font stay.
void ZarUdovAduduzi::mnuPaste_Click() {
    TryStep([&] { c.TxtDisp2.setText(services.clipboard.GetText()); });
}

// Comment mode: the pane unlocked for typing, the search box off meanwhile.
// Never kept in the settings file: every start begins without it.
void ZarUdovAduduzi::EnableAddComment_Click() {
    if (!wc.EnableAddComment.checked()) {
        wc.EnableAddComment.setChecked(true);
        wc.TxtSearch.setEnabled(false);
        c.TxtDisp2.setLocked(false);
    } else {
        wc.EnableAddComment.setChecked(false);
        c.TxtDisp2.setLocked(true);
        wc.TxtSearch.setEnabled(true);
    }
}

void ZarUdovAduduzi::InstallDisplayPaneActionHandlers() {
    c.TxtDisp2.events.Click = [this] { TxtDisp2_Click(); };
    c.TxtDisp2.events.MouseDown = [this](int button, int shift, int x, int y) {
        TxtDisp2_MouseDown(button, shift, x, y);
    };
    c.TxtDisp2.events.KeyDown = [this](int& key, int shift) { TxtDisp2_KeyDown(key, shift); };
    wc.mnuTxtCopy.Click = [this] { mnuTxtCopy_Click(); };
    wc.mnuPaste.Click = [this] { mnuPaste_Click(); };
    wc.EnableAddComment.Click = [this] { EnableAddComment_Click(); };
}

}  // namespace tramlix
