#pragma once

#include <utility>

namespace tramlix {

// Runs one step of a handler that goes on past failures: a step that fails is
// skipped and reports nothing. Returns whether it succeeded.
template <typename Step>
bool TryStep(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace tramlix
