#pragma once

// Whether a call to PowerPoint is waiting for its answer. Such a call waits in a message loop of
// the system's, which may run a timer or hotkey handler meanwhile (as a modal box's loop does);
// a handler run inside that wait sees this and leaves PowerPoint alone, rather than queue
// another call behind one that does not return. The status poll and the slide steps share one.
class CallInFlight {
public:
    bool underway() const { return underway_; }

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
};
