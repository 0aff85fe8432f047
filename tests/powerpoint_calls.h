#pragma once
// What the program asks PowerPoint, call by call and in order: the sequences the tests expect
// in the stand-in's call log, on the simulated platform and under Wine alike.
#include <string>
#include <vector>

namespace powerpoint_calls {

// A status tick after the attach: the six reads of Version for the release table, then the
// status line and the presentation line.
inline std::vector<std::string> tick() {
    return {"Version",
            "Version",
            "Version",
            "Version",
            "Version",
            "Version",
            "Name",
            "Version",
            "build",
            "ActivePresentation",
            "Name",
            "ActivePresentation",
            "Slides",
            "Count"};
}

// A tick whose presentation line changed: it composes the line once more.
inline std::vector<std::string> tickWithNewLine() {
    std::vector<std::string> calls = tick();
    for (const char* call : {"ActivePresentation", "Name", "ActivePresentation", "Slides", "Count"})
        calls.emplace_back(call);
    return calls;
}

// NextSlide ("next") or PreviousSlide ("previous") with a show running.
inline std::vector<std::string> slideStep(const std::string& direction) {
    return {"ActivePresentation",
            "SlideShowWindow",
            "View",
            direction,
            "put Visible",
            "ActivePresentation",
            "SlideShowSettings",
            "Run"};
}

}  // namespace powerpoint_calls
