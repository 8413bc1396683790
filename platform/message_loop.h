#pragma once

namespace tramlix {

// The window message loop, as a long routine on the GUI thread sees it.
class MessageLoop {
public:
    virtual ~MessageLoop() = default;
    // Lets every pending event run its handler to its end, then returns.
    virtual void DoEvents() = 0;
};

}  // namespace tramlix
