#include "workspace/backward_find.h"

#include <cstdint>
#include <string>

#include "platform/keys.h"
#include "port_link/try_step.h"
#include "workspace/find_last_before.h"

namespace tramlix {

// Selects the last occurrence that starts before the caret, also just left of
// it, so that repeated finds walk backwards and never find the selection they
// stand on again; when none is left the caret goes to the
// end (where the next find starts again) and the program beeps. Every step
// that fails is skipped; a failure to find counts as nothing found.
void cmdFindLast_Click(ZarUdovAduduzi& w) {
    DisplayPane& pane = w.c.TxtDisp2;
    std::int64_t r = 0;
    TryStep([&] {
        // 1-based starts up to the caret position: 0-based, before the caret.
        const auto limit = static_cast<std::int64_t>(pane.selStart());
        r = FindLastBefore(pane.text(), w.c.TxtSearch.text(), limit);
    });
    if (r != 0) {
        TryStep([&] { pane.setSelStart(static_cast<std::size_t>(r - 1)); });
        TryStep([&] { pane.setSelLength(w.c.TxtSearch.text().size()); });
    } else {
        TryStep([&] { pane.setSelStart(pane.text().size()); });
        TryStep([&] { pane.setSelLength(0); });
        TryStep([&] { w.services.dialogs.Beep(); });
    }
    TryStep([&] { pane.setFocus(); });
}

// Entering the box discards the search text (the hint text among it).
void TxtSearch_GotFocus(ZarUdovAduduzi& w) {
    w.c.TxtSearch.setText("");
    w.c.EnableAddComment.setChecked(false);
}

// Shift, Ctrl and Alt make no difference.
void TxtSearch_KeyDown(ZarUdovAduduzi& w, int KeyCode, int /*Shift*/) {
    if (KeyCode == key::Enter) cmdFindLast_Click(w);
}

void mnuFIND_Click(ZarUdovAduduzi& w) { cmdFindLast_Click(w); }

void InstallBackwardFindHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    c.cmdFindLast.Click = [&w] { cmdFindLast_Click(w); };
    c.TxtSearch.GotFocus = [&w] { TxtSearch_GotFocus(w); };
    c.TxtSearch.KeyDown = [&w](int key, int shift) { TxtSearch_KeyDown(w, key, shift); };
    c.mnuFIND.Click = [&w] { mnuFIND_Click(w); };
}

}  // namespace tramlix
