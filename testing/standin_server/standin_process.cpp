#include "testing/standin_server/standin_process.h"

#include <cstdlib>

#include <windows.h>

namespace testsupport {
namespace {

platform::Variant milliseconds(std::chrono::milliseconds duration) {
    return platform::Variant::integer(duration.count());
}

}  // namespace

std::string standInPath() { return VT_STANDIN_EXE; }

StandInProcess::StandInProcess(const std::vector<std::string>& args)
    : StandInLauncher(standInPath(), args) {}

std::vector<std::string> StandInProcess::callLog() const {
    return splitLines(control()->get("CallLog").asText());
}

void StandInProcess::clearLog() const { control()->call("ClearLog"); }

// Each line of CallStamps is the entry, a space and the counter's ticks.
std::vector<StandInProcess::StampedCall> StandInProcess::callStamps() const {
    const double ticksPerMs = static_cast<double>(control()->get("Frequency").toInt64()) / 1000.0;
    std::vector<StampedCall> stamps;
    for (const std::string& line : splitLines(control()->get("CallStamps").asText())) {
        const std::size_t space = line.rfind(' ');
        stamps.push_back({line.substr(0, space),
                          static_cast<double>(std::atoll(line.c_str() + space + 1)) / ticksPerMs});
    }
    return stamps;
}

double StandInProcess::counterMs() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void StandInProcess::hang(std::chrono::milliseconds duration) const {
    control()->call("Hang", {milliseconds(duration)});
}

void StandInProcess::beBusy(std::chrono::milliseconds duration) const {
    control()->call("Busy", {milliseconds(duration)});
}

void StandInProcess::hangFrame(std::chrono::milliseconds duration) const {
    control()->call("HangFrame", {milliseconds(duration)});
}

void StandInProcess::hangLookup(std::chrono::milliseconds duration) const {
    control()->call("HangLookup", {milliseconds(duration)});
}

void StandInProcess::maximiseFrame() const { control()->call("MaximiseFrame"); }

void StandInProcess::restoreFrame() const { control()->call("RestoreFrame"); }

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
