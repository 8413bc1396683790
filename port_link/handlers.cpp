#include "port_link/handlers.h"

namespace tramlix {

void InstallPortLinkHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    c.TxtSend.GotFocus = [&w] { w.TxtSend_GotFocus(); };
    c.TxtSend.KeyDown = [&w](int key, int shift) { w.TxtSend_KeyDown(key, shift); };
    c.TxtSend2.GotFocus = [&w] { w.TxtSend2_GotFocus(); };
    c.TxtSend2.KeyDown = [&w](int key, int shift) { w.TxtSend2_KeyDown(key, shift); };
}

}  // namespace tramlix
