#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace probe {

using Milliseconds = std::chrono::milliseconds;

// One argument for a command line, quoted so that CommandLineToArgvW and the C runtime give
// back exactly this text: always in quotes, with backslashes doubled only where a quote
// follows them.
std::wstring quotedArgument(const std::wstring& argument);

// A program started with arguments inside a job object, so that neither it nor anything it
// starts outlives this object or the process that made it. The header names no Windows type.
class ChildProcess {
public:
    // Raises platform::Error when the program cannot be started. With an output file, the
    // program's standard output and error go there (the file is made anew) instead of this
    // process's.
    ChildProcess(const std::string& exePath, const std::vector<std::string>& args,
                 const std::string& outputFile = {});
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

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace probe
