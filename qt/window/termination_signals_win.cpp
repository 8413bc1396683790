#include "qt/window/termination_signals.h"

namespace tramlix::qt {

// Windows ends a GUI program by closing its windows, which runs the unload.
struct TerminationSignals::Hook {};

TerminationSignals::TerminationSignals(std::function<void()>) {}

TerminationSignals::~TerminationSignals() = default;

}  // namespace tramlix::qt
