// The backward find: the search box's text, the last time before the caret.

#include <cstdint>
#include <string>

#include "platform/keys.h"
#include "port_link/try_step.h"
#include "workspace/find_last_before.h"
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix {

// Selects the last occurrence that starts before the caret, also just left of
// it, so that repeated finds walk backwards and never find the selection they
// stand on again; when none is left the caret goes to the
// end (where the next find starts again) and the program beeps. Every step
// that fails is skipped; a failure to find counts as nothing found.
void ZarUdovAduduzi::cmdFindLast_Click() {
    DisplayPane& pane = c.TxtDisp2;
    std::int64_t r = 0;
    TryStep([&] {
        // 1-based starts up to the caret position: 0-based, before the caret.
        const auto limit = static_cast<std::int64_t>(pane.selStart());
        r = FindLastBefore(pane.text(), wc.TxtSearch.text(), limit);
    });
    if (r != 0) {
        TryStep([&] { pane.setSelStart(static_cast<std::size_t>(r - 1)); });
        TryStep([&] { pane.setSelLength(wc.TxtSearch.text().size()); });
    } else {
        TryStep([&] { pane.setSelStart(pane.text().size()); });
        TryStep([&] { pane.setSelLength(0); });
        TryStep([&] { services.dialogs.Beep(); });
    }
    TryStep([&] { pane.setFocus(); });
}

// Entering the box discards the search text (the hint text among it).
void ZarUdovAduduzi::TxtSearch_GotFocus() {
    wc.TxtSearch.setText("");
    wc.EnableAddComment.setChecked(false);
}

// Shift, Ctrl and Alt make no difference.
void ZarUdovAduduzi::TxtSearch_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode == key::Enter) cmdFindLast_Click();
}

void ZarUdovAduduzi::mnuFIND_Click() { cmdFindLast_Click(); }

void ZarUdovAduduzi::InstallBackwardFindHandlers() {
    wc.cmdFindLast.Click = [this] { cmdFindLast_Click(); };
    wc.TxtSearch.GotFocus = [this] { TxtSearch_GotFocus(); };
    wc.TxtSearch.KeyDown = [this](int key, int shift) { TxtSearch_KeyDown(key, shift); };
    wc.mnuFIND.Click = [this] { mnuFIND_Click(); };
}

}  // namespace tramlix
