#include "testing/field_check/win32/press_outcome.h"

#include <chrono>

#include "testing/field_check/report/figures.h"
#include "testing/field_check/win32/elapsed.h"
#include "testing/field_check/win32/interruption.h"

namespace fieldcheck {
namespace {

std::string countText(const std::optional<std::int64_t>& count) {
    return count ? std::to_string(*count) : "?";
}

}  // namespace

std::string PressOutcome::text(const std::string& what) const {
    std::string text = what + " on " + before.text() + ": " + after.text();
    if (before.window && after.window)
        text += keptWindow() ? " (the same window)" : " (another window)";
    text += ", " + countText(windowsAfter) + " slide show window(s) (" + countText(windowsBefore) +
            " before), in " + milliseconds(ms);
    for (const std::string& line : traced) text += "; the stepper traced \"" + line + "\"";
    return text;
}

PressOutcome pressAndLook(const platform::AutomationRef& application,
                          const platform::AutomationRef& deck,
                          const std::function<std::vector<std::string>()>& step) {
    PressOutcome outcome;
    std::string ignored;
    outcome.before = showOf(deck);
    outcome.windowsBefore = slideShowWindows(application, ignored);
    const auto start = std::chrono::steady_clock::now();
    outcome.traced = step();
    outcome.ms = msSince(start);
    // A transition takes its moment on the screen; the position is asked once it is over.
    pause(std::chrono::milliseconds(400));
    outcome.after = showOf(deck);
    outcome.windowsAfter = slideShowWindows(application, ignored);
    return outcome;
}

}  // namespace fieldcheck
