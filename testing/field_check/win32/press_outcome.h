#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "testing/field_check/win32/session.h"
#include "testing/field_check/win32/slide_show.h"

namespace fieldcheck {

// How the deck's show went on after a step: where it was and in which window, looked at every
// 100 ms for 3 s (SlideShowSettings.Run documents no timing: a restart may come a second later),
// each change with its time from the step's end; and the top-level windows PowerPoint showed
// meanwhile that it had not shown before.
struct ShowHistory {
    struct Look {
        double ms;
        ShowState state;
    };
    std::vector<Look> looks;
    std::vector<std::string> newWindows;  // "at 12.3 ms 0x... \"class\" \"title\""

    const ShowState& last() const { return looks.back().state; }
};

// One press (or one call) on a deck's show: the show before it, and after it.
struct PressOutcome {
    ShowState before;
    ShowHistory after;
    std::optional<std::int64_t> windowsBefore;  // Application.SlideShowWindows.Count
    std::optional<std::int64_t> windowsAfter;   // the same at the watch's end
    std::vector<std::string> traced;            // what Vantrel's stepper traced
    double ms = 0;                              // the step itself

    // Where the show was at the watch's end.
    const ShowState& settled() const { return after.last(); }
    // Every look found the show at this slide.
    bool steadyAt(std::int64_t slide) const;
    // Every look found the show in the window it had before the step.
    bool keptWindow() const;
    // When a look first found the show at its first slide, where it was elsewhere before.
    std::optional<double> restartedAt() const;
    // A slide show window more, or a new top-level window of PowerPoint's.
    bool openedAWindow() const;
    // "<what> on slide 3 in window 0x..: slide 4 in window 0x.. at 3.1 ms, slide 1 in window 0x..
    // at 1012.4 ms; the same window throughout; no new window of PowerPoint's; 1 slide show
    // window(s) (1 before); the step took 12.3 ms"
    std::string text(const std::string& what) const;
};

// Makes the step, timed, and watches the deck's show and PowerPoint's windows before and after
// it. The step returns what it traced.
PressOutcome pressAndLook(Session& session, const platform::AutomationRef& deck,
                          const std::function<std::vector<std::string>()>& step);

}  // namespace fieldcheck
