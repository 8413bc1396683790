#include "workspace/display_pane_actions.h"

#include <string>
#include <string_view>
#include <utility>

#include "conversions/conversions.h"
#include "platform/keys.h"
#include "platform/version.h"
#include "port_link/try_step.h"
#include "workspace/backward_find.h"
#include "workspace/hex_selection.h"
#include "workspace/memory_room.h"
#include "workspace/word_at_caret.h"

namespace tramlix {
namespace {

// "Tramlix v3.0.0" and 20 spaces: the start of the status line after a click.
std::string ClickStatusPrefix() {
    return "Tramlix v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision) + std::string(20, ' ');
}

}  // namespace

// Port A's receive format decides which way the word is read; Port B's never
// does. A word can be megabytes long: it is converted a piece at a time straight
// into the status text, once there is memory for it; should there be none, the
// status line stays as it was.
void TxtDisp2_Click(ZarUdovAduduzi& w) {
    if (w.HexViewLoaded) return;
    TryStep([&] {
        const std::string_view word = WordAtCaret(w.c.TxtDisp2);
        const bool hex = w.c.RecVHexA.checked() || w.c.RecVHexAscA.checked();
        std::string status = ClickStatusPrefix();
        const std::size_t converted = hex ? (word.size() + 1) / 2 : 3 * word.size();
        RequireMemoryFor(status.size() + converted, "The status line");
        status.reserve(status.size() + converted);
        if (hex)
            AppendInPieces(status, word, [](std::string_view pairs) { return HexToChar(pairs); });
        else
            AppendInPieces(status, word, [](std::string_view bytes) { return Hexconvert(bytes); });
        w.c.CNTStatus.setCaption(std::move(status));
    });
}

void TxtDisp2_MouseDown(ZarUdovAduduzi& w, int Button, int /*Shift*/, int /*X*/, int /*Y*/) {
    if (Button == mouse_button::Right) w.c.MnContext.popup();
}

// The key goes on to the pane afterwards. In comment mode Enter is the pane's
// own line break and runs no find: a find would select received text for the
// next typed key to replace. "FIND" and Ctrl+F still find.
void TxtDisp2_KeyDown(ZarUdovAduduzi& w, int KeyCode, int /*Shift*/) {
    if (KeyCode == key::Enter && !w.c.EnableAddComment.checked()) cmdFindLast_Click(w);
    if (KeyCode == key::Escape) w.ClearScreen();
}

// The whole text, whatever is selected. A clipboard that can't be used leaves
// everything as it was.
void mnuTxtCopy_Click(ZarUdovAduduzi& w) {
    TryStep([&] { w.services.clipboard.SetText(w.c.TxtDisp2.text()); });
}

// Replaces the whole text, also with nothing when the clipboard holds no text;
// the hex view flag and the font stay.
void mnuPaste_Click(ZarUdovAduduzi& w) {
    TryStep([&] { w.c.TxtDisp2.setText(w.services.clipboard.GetText()); });
}

// Comment mode: the pane unlocked for typing, the search box off meanwhile.
// Never kept in the settings file: every start begins without it.
void EnableAddComment_Click(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    if (!c.EnableAddComment.checked()) {
        c.EnableAddComment.setChecked(true);
        c.TxtSearch.setEnabled(false);
        c.TxtDisp2.setLocked(false);
    } else {
        c.EnableAddComment.setChecked(false);
        c.TxtDisp2.setLocked(true);
        c.TxtSearch.setEnabled(true);
    }
}

void InstallDisplayPaneActionHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    c.TxtDisp2.events.Click = [&w] { TxtDisp2_Click(w); };
    c.TxtDisp2.events.MouseDown = [&w](int button, int shift, int x, int y) {
        TxtDisp2_MouseDown(w, button, shift, x, y);
    };
    c.TxtDisp2.events.KeyDown = [&w](int& key, int shift) { TxtDisp2_KeyDown(w, key, shift); };
    c.mnuTxtCopy.Click = [&w] { mnuTxtCopy_Click(w); };
    c.mnuPaste.Click = [&w] { mnuPaste_Click(w); };
    c.EnableAddComment.Click = [&w] { EnableAddComment_Click(w); };
}

}  // namespace tramlix
