#pragma once

#include "port_link/port_link.h"

namespace tramlix {

// What a test sets of the run state before it acts, where no action of the
// window's would set it (a counter near its limit, a flag left by earlier events).
struct RunStateAccess {
    static RunState& State(PortLink& w) { return w.state_; }
    static PortState& Port(PortLink& w, tramlix::Port port) { return w.Side(port); }
};

}  // namespace tramlix
