#pragma once

namespace tramlix {

// The module mGlobals: the two flags that the hex view's loader and the
// progress window share. One object for the program's life.
struct MGlobals {
    bool AbortLoad = false;  // set by Abort, polled by the loader once per block
    bool LoadDone = false;   // a load has put its dump into the display
};

}  // namespace tramlix
