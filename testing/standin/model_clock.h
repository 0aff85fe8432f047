#pragma once
#include <chrono>

namespace standin {

// The time the model lives by, and how a call waits while the program is hung. In its own
// process the stand-in reads the steady clock and sleeps, delivering nothing meanwhile; the
// simulated world lets its own clock run instead.
class ModelClock {
public:
    using Milliseconds = std::chrono::milliseconds;

    virtual ~ModelClock() = default;
    virtual Milliseconds now() = 0;
    virtual void wait(Milliseconds duration) = 0;
};

// The steady clock and a sleep of the calling thread.
ModelClock& steadyModelClock();

}  // namespace standin
