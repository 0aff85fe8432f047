#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "testing/field_check/win32/session.h"
#include "testing/field_check/win32/slide_show.h"

namespace fieldcheck {

// One press (or one call) on a deck's show, and the show before and after it.
struct PressOutcome {
    ShowState before;
    ShowState after;
    std::optional<std::int64_t> windowsBefore;  // Application.SlideShowWindows.Count
    std::optional<std::int64_t> windowsAfter;
    std::vector<std::string> traced;  // what Vantrel's stepper traced
    double ms = 0;

    bool keptWindow() const { return before.window && after.window == before.window; }
    // "<what> on slide 3 in window 0x..: slide 4 in window 0x.. (the same window), 1 slide show
    // window (1 before), in 12.3 ms"
    std::string text(const std::string& what) const;
};

// Makes the step, timed, and looks at the deck's show and PowerPoint's show windows before and
// after it (once the show had a moment to move). The step returns what it traced.
PressOutcome pressAndLook(const platform::AutomationRef& application,
                          const platform::AutomationRef& deck,
                          const std::function<std::vector<std::string>()>& step);

}  // namespace fieldcheck
