#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/automation.h"

namespace fieldcheck {

// Starts the deck's show (SlideShowSettings.Run) and takes it to the slide, once the show is
// there to take it (a few seconds at most).
void startShowAt(const platform::AutomationRef& deck, int slide);
// Takes the deck's running show to the slide (View.GotoSlide), and waits a moment for it to be
// there.
void goToSlide(const platform::AutomationRef& deck, int slide);
// Ends the deck's show (View.Exit); nothing when none runs.
void endShow(const platform::AutomationRef& deck);

// Where the deck's show is: the slide (View.CurrentShowPosition) and the show's window
// (SlideShowWindow.HWND); neither, with the reason, when no show runs or PowerPoint will not say.
struct ShowState {
    std::optional<std::int64_t> slide;
    std::optional<std::int64_t> window;
    std::string failure;

    // "slide 4 in window 0x000A04F2", or "no show (the reason)".
    std::string text() const;
};
ShowState showOf(const platform::AutomationRef& deck);

// How many slide show windows PowerPoint has (Application.SlideShowWindows.Count); none when
// it will not say, with the reason in `failure`.
std::optional<std::int64_t> slideShowWindows(const platform::AutomationRef& application,
                                             std::string& failure);

}  // namespace fieldcheck
