#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace probe {

using Milliseconds = std::chrono::milliseconds;

// One argument for a command line, quoted so that CommandLineToArgvW and the C runtime give
// back exactly this text: always in quotes, with backslashes doubled only where a quote
// follows them.
std::wstring quotedArgument(const std::wstring& argument);

// How a console program is started: its standard output and error written to a file of the
// test's (made anew), and with a console of its own, so that Ctrl+C can be pressed in it
// (pressCtrlC) and reach nothing else.
struct ConsoleStart {
    std::string outputFile;
    bool ownConsole = false;
};

// A program started with arguments inside a job object, so that neither it nor anything it
// starts outlives this object or the process that made it. The header names no Windows type.
class ChildProcess {
public:
    // Raises platform::Error when the program cannot be started.
    ChildProcess(const std::string& exePath, const std::vector<std::string>& args,
                 const ConsoleStart& console = {});
    // Kills the process if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    unsigned long processId() const;
    bool running() const;
    // Waits for the process to end; false if it still runs after the timeout.
    bool waitForExit(Milliseconds timeout) const;
    unsigned long exitCode() const;
    // Ends the process at once, as a crash would, and waits a little for it to be gone.
    void kill();
    // Ctrl+C in the console of a process started with one of its own, as its user presses it:
    // it reaches every process attached to that console, and not this one, which leaves its
    // own console for it (it has none afterwards). False when the system would not send it.
    bool pressCtrlC() const;
    // Its console window closed (the process must have one of its own). On Windows the window
    // is closed, and the system runs the process's control handlers with CTRL_CLOSE_EVENT and
    // ends it once they return, or 5 s after the close at the latest. Wine's console window
    // ends its processes at once, without the event: under Wine this gives the close as Windows
    // does, a new thread of the process running its handlers (kernelbase's CtrlRoutine, at the
    // address it has in every process), and ends the process once they return or 5 s have
    // passed. How long it took until the handlers returned (on Windows, until the process
    // ended); none when that was not within the limit, or the close could not be given.
    std::optional<Milliseconds> closeConsole() const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace probe
