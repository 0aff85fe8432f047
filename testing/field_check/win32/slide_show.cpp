#include "testing/field_check/win32/slide_show.h"

#include <chrono>

#include "platform/errors.h"
#include "testing/field_check/report/figures.h"
#include "testing/field_check/win32/interruption.h"

namespace fieldcheck {

using platform::Variant;
using namespace std::chrono_literals;

void startShowAt(const platform::AutomationRef& deck, int slide) {
    deck->getObject("SlideShowSettings")->call("Run");
    // The show's window takes a moment to come up before it takes a slide to go to.
    waitFor([&] { return showOf(deck).slide.has_value(); }, 5s);
    goToSlide(deck, slide);
}

void goToSlide(const platform::AutomationRef& deck, int slide) {
    deck->getObject("SlideShowWindow")
        ->getObject("View")
        ->call("GotoSlide", {Variant::integer(slide)});
    waitFor([&] { return showOf(deck).slide == slide; }, 2s);
}

void endShow(const platform::AutomationRef& deck) {
    try {
        deck->getObject("SlideShowWindow")->getObject("View")->call("Exit");
    } catch (const platform::AutomationError&) {
        // No show runs.
    }
}

std::string ShowState::text() const {
    if (!slide) return "no show (" + failure + ")";
    std::string text = "slide " + std::to_string(*slide);
    if (window) text += " in window " + hexText(static_cast<std::uint64_t>(*window));
    if (!failure.empty()) text += " (" + failure + ")";
    return text;
}

ShowState showOf(const platform::AutomationRef& deck) {
    ShowState state;
    try {
        const platform::AutomationRef show = deck->getObject("SlideShowWindow");
        state.slide = show->getObject("View")->get("CurrentShowPosition").toInt64();
        state.window = show->get("HWND").toInt64();
    } catch (const platform::AutomationError& failure) {
        state.failure = failure.what();
    }
    return state;
}

std::optional<std::int64_t> slideShowWindows(const platform::AutomationRef& application,
                                             std::string& failure) {
    try {
        return application->getObject("SlideShowWindows")->get("Count").toInt64();
    } catch (const platform::AutomationError& error) {
        failure = error.what();
        return std::nullopt;
    }
}

}  // namespace fieldcheck
