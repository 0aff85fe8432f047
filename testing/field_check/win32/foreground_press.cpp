#include "testing/field_check/win32/foreground_press.h"

#include <chrono>
#include <vector>

#include <windows.h>

#include "testing/field_check/report/figures.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/focus_window.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/slide_show.h"
#include "testing/field_check/win32/window_search.h"
#include "testing/probe/ui_probe.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;

constexpr auto WatchFor = 3s;
constexpr auto LookEvery = 50ms;

const char* const ShowsWindow = "the show's window";
const char* const Frame = "PowerPoint's frame";
const char* const OtherWindow = "the other window";

// Which window has the foreground, in the report's words.
std::string foregroundOf(Session& session, HWND other, const ShowState& show) {
    HWND const front = GetForegroundWindow();
    if (!front) return "no window";
    if (front == other) return OtherWindow;
    if (show.window && reinterpret_cast<std::intptr_t>(front) == *show.window) return ShowsWindow;
    if (front == session.powerPoint.frame()) return Frame;
    return (processOf(front) == session.powerPoint.processId() ? "a window of PowerPoint's, "
                                                               : "another program's window, ") +
           windowText(front);
}

}  // namespace

ForegroundPress pressFromAnotherWindow(Session& session, const std::string& name, int modifiers,
                                       std::uint16_t key) {
    const FocusWindow other;
    HWND const own = other.handle();
    const bool inFront = own && probe::bringToForeground(reinterpret_cast<probe::Window>(own));
    if (inFront) SetFocus(own);
    const auto start = std::chrono::steady_clock::now();
    probe::pressKeys(modifiers, key);
    std::optional<double> started;
    ShowState show;
    struct Change {
        double ms;
        std::string foreground;
    };
    std::vector<Change> changes;
    for (;;) {
        const double ms = probe::msSince(start);
        show = showOf(session.deck);
        if (show.slide && !started) started = ms;
        const std::string foreground = foregroundOf(session, own, show);
        if (changes.empty() || changes.back().foreground != foreground)
            changes.push_back({ms, foreground});
        if (std::chrono::steady_clock::now() - start >= WatchFor || !pause(LookEvery)) break;
    }

    ForegroundPress press;
    press.answer = name +
                   " pressed through SendInput with no show running and a window of the "
                   "check's own in front" +
                   (inFront ? "" : " (refused: the foreground stayed elsewhere)") + ": ";
    press.answer +=
        started ? "the show started " + milliseconds(*started) + " after the press, " + show.text()
                : "no show started within " + std::to_string(WatchFor.count()) + " s";
    press.answer += "; the foreground:";
    for (std::size_t i = 0; i < changes.size(); ++i)
        press.answer +=
            (i == 0 ? " " : ", ") + changes[i].foreground + " at " + milliseconds(changes[i].ms);
    const std::string last = changes.back().foreground;
    press.answer += "; " + std::to_string(WatchFor.count()) + " s after the press: " + last;

    if (!started)
        press.meaning = "a press from another program's window did not start the show";
    else if (last == ShowsWindow)
        press.meaning =
            "a press from another program's window starts the show and brings it to the front";
    else if (last == Frame)
        press.meaning =
            "a press from another program's window starts the show, and PowerPoint's frame, not "
            "the show, comes to the front";
    else if (last == OtherWindow)
        press.meaning =
            "a press from another program's window starts the show behind that window: the "
            "presenter's window keeps the foreground and the keyboard";
    else
        press.meaning = "a press from another program's window starts the show, and " + last +
                        " has the foreground afterwards";
    return press;
}

}  // namespace fieldcheck
