/*
 * Points both send boxes' focus and key events at the window's handlers, then has the option
 * toggles and port panels install theirs.
 */
#include "port_link/handlers.h"

#include "port_link/option_toggles.h"
#include "port_link/port_panels.h"

namespace tramlix {

void InstallPortLinkHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    // These lambdas hold w by reference, so w must outlive the controls.
    c.TxtSend.GotFocus = [&w] { w.TxtSend_GotFocus(); };
    c.TxtSend.KeyDown = [&w](int key, int shift) { w.TxtSend_KeyDown(key, shift); };
    c.TxtSend2.GotFocus = [&w] { w.TxtSend2_GotFocus(); };
    c.TxtSend2.KeyDown = [&w](int key, int shift) { w.TxtSend2_KeyDown(key, shift); };
    InstallOptionToggleHandlers(w);
    InstallPortPanelHandlers(w);
}

}  // namespace tramlix
