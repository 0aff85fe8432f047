#pragma once
#include "platform/errors.h"

// What the status poll and the slide steps share of their calls to PowerPoint: whether one is
// waiting for its answer, and whether the last one timed out.
//
// A call waits in a message loop of the system's, which may run a timer or hotkey handler
// meanwhile (as a modal box's loop does); a handler run inside that wait sees it and leaves
// PowerPoint alone, rather than queue another call behind one that does not return. After a
// call timed out, PowerPoint's thread may still be stuck: the next call would cost the whole
// wait again.
class CallInFlight {
public:
    bool underway() const { return underway_; }
    // The last call timed out, and no call was answered since.
    bool stuck() const { return stuck_; }

    // PowerPoint answered, turned the call away (its thread runs) or is gone.
    void answered() { stuck_ = false; }
    // As the failure says: stuck when the call timed out.
    void failed(const platform::AutomationError& error) { stuck_ = error.timedOut(); }

    // Marks a call as waiting while it lives.
    class Scope {
    public:
        explicit Scope(CallInFlight& call) : call_(call) { call_.underway_ = true; }
        ~Scope() { call_.underway_ = false; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CallInFlight& call_;
    };

private:
    bool underway_ = false;
    bool stuck_ = false;
};
