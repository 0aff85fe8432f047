#pragma once

// A call to PowerPoint waits for its answer in a message loop of the system's, which may run a
// timer or hotkey handler meanwhile (as a modal box's loop does). The handler that talks to
// PowerPoint holds one of these; a handler run inside that wait sees it and leaves PowerPoint
// alone rather than queue another call behind one that does not return.
class PowerPointCall {
public:
    explicit PowerPointCall(bool& underway) : underway_(underway) { underway_ = true; }
    ~PowerPointCall() { underway_ = false; }
    PowerPointCall(const PowerPointCall&) = delete;
    PowerPointCall& operator=(const PowerPointCall&) = delete;

private:
    bool& underway_;
};
