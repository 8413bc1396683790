#pragma once

namespace tramlix {

// The running program as a whole.
class Program {
public:
    virtual ~Program() = default;

    // Ends the program as soon as the handler that asked returns; the serial
    // ports and the files still open are closed as it ends.
    virtual void End() = 0;
    // End was asked: a long routine that yields to the message loop stops at
    // its next yield, or the program would end only when it had run its course.
    virtual bool ended() const = 0;
};

}  // namespace tramlix
