#pragma once

#include "platform/program.h"

namespace tramlix::qt {

// Ends the program by leaving every event loop, nested ones too (a message box,
// a popup menu), so that the program's objects are torn down in order: the
// serial ports close and release their lock files, the files close.
class ProgramQt final : public Program {
public:
    void End() override;
    // No event loop may start once this is true.
    bool ended() const override { return ended_; }

private:
    bool ended_ = false;
};

}  // namespace tramlix::qt
