#pragma once
#include <string>
#include <vector>

#include "platform/automation.h"
#include "testing/standin_server/standin_launcher.h"

namespace testsupport {

// The path of the PowerPointStandIn.exe built with the tests.
std::string standInPath();

// A PowerPointStandIn.exe for one test: started with the arguments, gone at the end.
// application() is the attached PowerPoint.Application, control() its StandIn object.
class StandInProcess : public win32::StandInLauncher {
public:
    explicit StandInProcess(const std::vector<std::string>& args = {});

    platform::AutomationRef control() const;
    // The model's call log, oldest first: names as called, puts as "put <name>".
    std::vector<std::string> callLog() const;
    void clearLog() const;
};

// "a\nb" -> {"a", "b"}; the empty text has no lines.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace testsupport
