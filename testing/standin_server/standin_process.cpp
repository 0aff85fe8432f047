#include "testing/standin_server/standin_process.h"

namespace testsupport {

std::string standInPath() { return VT_STANDIN_EXE; }

StandInProcess::StandInProcess(const std::vector<std::string>& args)
    : StandInLauncher(standInPath(), args) {}

platform::AutomationRef StandInProcess::control() const {
    return application()->getObject("StandIn");
}

std::vector<std::string> StandInProcess::callLog() const {
    return splitLines(control()->get("CallLog").asText());
}

void StandInProcess::clearLog() const { control()->call("ClearLog"); }

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace testsupport
