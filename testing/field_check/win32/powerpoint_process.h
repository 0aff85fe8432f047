#pragma once
#include <chrono>
#include <string>

#include <windows.h>

#include "platform/win32/handles.h"

namespace fieldcheck {

// The PowerPoint this check started as its user starts it: its program by CreateProcess,
// without arguments, so without the /automation switch that a COM client's start would give it.
// Nothing here ends it: the check quits it through its object model, and only if that fails,
// closes its window as a user would (see the session).
class PowerPointProcess {
public:
    // Raises platform::Error when the program cannot be started.
    explicit PowerPointProcess(const std::wstring& program);

    DWORD processId() const { return id_; }
    std::chrono::steady_clock::time_point startedAt() const { return started_; }
    double msSinceStart() const;
    bool running() const;
    // Waits for its end, delivering this thread's messages meanwhile.
    bool waitForExit(std::chrono::milliseconds timeout) const;
    // Its frame window ("pptFrameClass"), shown or not; null when it has none.
    HWND frame() const;

private:
    win32::KernelHandle process_;
    DWORD id_ = 0;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace fieldcheck
