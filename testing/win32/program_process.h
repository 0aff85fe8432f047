#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace probe {

using Milliseconds = std::chrono::milliseconds;

// A program started for a test inside a job object, so it never outlives the test.
class ProgramProcess {
public:
    ProgramProcess(const std::string& exePath, const std::vector<std::string>& args = {});
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    unsigned long processId() const;
    bool running() const;
    // Waits for the process to end; its exit code, or nothing if it still runs.
    bool waitForExit(Milliseconds timeout);
    unsigned long exitCode() const;
    // A visible top-level window of this class owned by the process; 0 if none appears in time.
    platform::WindowHandle waitForWindow(const std::string& className, Milliseconds timeout) const;
    void kill();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace probe
