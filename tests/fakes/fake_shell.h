#pragma once

#include <functional>

#include "platform/form.h"
#include "platform/program.h"

namespace tramlix::test {

// The window itself: counts what the logic asked of it.
class FakeForm : public Form {
public:
    void minimise() override { ++minimised; }
    void startMove() override { ++moves; }

    int minimised = 0;
    int moves = 0;
};

class FakeProgram : public Program {
public:
    void End() override {
        ++ends;
        if (onEnd) onEnd();
    }
    bool ended() const override { return ends > 0; }

    int ends = 0;
    std::function<void()> onEnd;  // lets a test look at the moment the program ends
};

}  // namespace tramlix::test
