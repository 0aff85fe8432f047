#pragma once
#include <chrono>
#include <functional>

namespace fieldcheck {

// Ctrl+C, Ctrl+Break or the console window closed: the check stops asking and cleans up on its
// own thread, the one that holds PowerPoint's objects (they belong to its COM apartment). The
// system's handler thread only says so, except for the console's close (and a logoff or
// shutdown, which Windows sends to services only): the system ends the process once the handler
// returns, and a few seconds after the close at the latest, so the handler waits for the clean-up
// until just before that, and the clean-up's own waits end in time (cleanupWait).
void watchForInterruption();
bool interrupted();
// The console is closing: the clean-up has only until the system's limit.
bool closing();
// How long the clean-up may wait for something it asked for: as long as it wants, or, while
// the console closes, what is left before the system ends the process.
std::chrono::milliseconds cleanupWait(std::chrono::milliseconds wanted);
// The clean-up is over: a handler waiting for it may let the process end.
void cleanedUp();

// Delivers this thread's messages (and so its COM calls and windows) until the condition holds,
// the time is up or the check is interrupted; whether the condition held.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
// Waits that long, delivering messages; false when interrupted meanwhile.
bool pause(std::chrono::milliseconds duration);

}  // namespace fieldcheck
