#pragma once
#include <chrono>
#include <functional>

namespace fieldcheck {

// Ctrl+C, Ctrl+Break or the console window closed: the check stops asking and cleans up on its
// own thread, the one that holds PowerPoint's objects (they belong to its COM apartment). The
// system's handler thread only says so; for the console's close, which ends the process once
// the handler returns, it waits (at most the few seconds the system allows) for the clean-up.
void watchForInterruption();
bool interrupted();
// The clean-up is over: a handler waiting for it may let the process end.
void cleanedUp();

// Delivers this thread's messages (and so its COM calls and windows) until the condition holds,
// the time is up or the check is interrupted; whether the condition held.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
// Waits that long, delivering messages; false when interrupted meanwhile.
bool pause(std::chrono::milliseconds duration);

}  // namespace fieldcheck
