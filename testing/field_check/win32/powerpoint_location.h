#pragma once
#include <optional>
#include <string>

namespace fieldcheck {

// Where PowerPoint's program is, as the shell would start it for its user.
struct PowerPointProgram {
    std::wstring path;
    std::string source;  // where the path was read, for the report
};

// The "App Paths" entry of POWERPNT.EXE (the user's, then the machine's, in both registry views),
// else the local server of PowerPoint.Application's class without its /automation switch; none
// when neither names a file that exists.
std::optional<PowerPointProgram> locatePowerPoint();

// The program of a local server's command line: the quoted path, or the text up to ".exe".
std::wstring programOfCommand(const std::wstring& command);

}  // namespace fieldcheck
