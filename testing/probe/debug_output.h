#pragma once
#include <memory>
#include <string>
#include <vector>

namespace probe {

// The debug output of the programs of this session, as a viewer of it (DebugView) reads it:
// while this lives, the lines that programs write with OutputDebugString (when no debugger holds
// them) are collected. Only one reader at a time can hold the system's buffer.
class DebugOutput {
public:
    // Raises platform::Error when the buffer cannot be had (another reader holds it).
    DebugOutput();
    ~DebugOutput();
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;

    // Every text so far that the process wrote, one for each OutputDebugString, exactly as the
    // buffer held it: a line keeps its line end.
    std::vector<std::string> linesOf(unsigned long processId) const;

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
};

}  // namespace probe
