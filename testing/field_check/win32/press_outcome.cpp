#include "testing/field_check/win32/press_outcome.h"

#include <algorithm>
#include <chrono>

#include "testing/field_check/report/figures.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/window_search.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;

constexpr auto WatchFor = 3s;
constexpr auto LookEvery = 100ms;

std::string countText(const std::optional<std::int64_t>& count) {
    return count ? std::to_string(*count) : "?";
}

bool same(const ShowState& a, const ShowState& b) {
    return a.slide == b.slide && a.window == b.window && a.failure.empty() == b.failure.empty();
}

ShowHistory watch(const platform::AutomationRef& deck, DWORD powerPoint, std::vector<HWND> seen) {
    ShowHistory history;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const ShowHistory::Look look{probe::msSince(start), showOf(deck)};
        history.looks.push_back(look);
        for (HWND window : topLevelWindowsOf(powerPoint))
            if (std::find(seen.begin(), seen.end(), window) == seen.end()) {
                seen.push_back(window);
                history.newWindows.push_back("at " + milliseconds(look.ms) + " " +
                                             windowText(window));
            }
        if (std::chrono::steady_clock::now() - start >= WatchFor || !pause(LookEvery))
            return history;
    }
}

}  // namespace

bool PressOutcome::steadyAt(std::int64_t slide) const {
    return std::all_of(after.looks.begin(), after.looks.end(), [&](const ShowHistory::Look& l) {
        return l.state.slide == slide;
    });
}

bool PressOutcome::keptWindow() const {
    return before.window &&
           std::all_of(after.looks.begin(), after.looks.end(), [&](const ShowHistory::Look& l) {
               return l.state.window == before.window;
           });
}

std::optional<double> PressOutcome::restartedAt() const {
    if (before.slide == 1) return std::nullopt;
    for (const ShowHistory::Look& look : after.looks)
        if (look.state.slide == 1) return look.ms;
    return std::nullopt;
}

bool PressOutcome::openedAWindow() const {
    return !after.newWindows.empty() ||
           (windowsBefore && windowsAfter && *windowsAfter > *windowsBefore);
}

std::string PressOutcome::text(const std::string& what) const {
    // The first look, then each that differed from the one before.
    std::string text = what + " on " + before.text() + ":";
    for (std::size_t i = 0; i < after.looks.size(); ++i)
        if (i == 0 || !same(after.looks[i].state, after.looks[i - 1].state))
            text += (i == 0 ? " " : ", ") + after.looks[i].state.text() + " at " +
                    milliseconds(after.looks[i].ms);
    if (before.window) text += keptWindow() ? "; the same window throughout" : "; another window";
    text += after.newWindows.empty() ? "; no new window of PowerPoint's"
                                     : "; new windows of PowerPoint's:";
    for (const std::string& window : after.newWindows) text += " " + window;
    text += "; " + countText(windowsAfter) + " slide show window(s) (" + countText(windowsBefore) +
            " before); the step took " + milliseconds(ms);
    for (const std::string& line : traced) text += "; the stepper traced \"" + line + "\"";
    return text;
}

PressOutcome pressAndLook(Session& session, const platform::AutomationRef& deck,
                          const std::function<std::vector<std::string>()>& step) {
    PressOutcome outcome;
    std::string ignored;
    const DWORD powerPoint = session.powerPoint.processId();
    outcome.before = showOf(deck);
    outcome.windowsBefore = slideShowWindows(session.application, ignored);
    const std::vector<HWND> shown = topLevelWindowsOf(powerPoint);
    const auto start = std::chrono::steady_clock::now();
    outcome.traced = step();
    outcome.ms = probe::msSince(start);
    outcome.after = watch(deck, powerPoint, shown);
    outcome.windowsAfter = slideShowWindows(session.application, ignored);
    return outcome;
}

}  // namespace fieldcheck
