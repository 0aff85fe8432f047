#pragma once
#include <string>
#include <vector>

#include "platform/window_system.h"
#include "testing/probe/child_process.h"

namespace probe {

// A program started for a test (in a job, so it never outlives the test) and found by its
// windows.
class ProgramProcess : public ChildProcess {
public:
    ProgramProcess(const std::string& exePath, const std::vector<std::string>& args = {});

    // A visible top-level window of this class owned by the process; 0 if none appears in time.
    platform::WindowHandle waitForWindow(const std::string& className, Milliseconds timeout) const;
};

}  // namespace probe
