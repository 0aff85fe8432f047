// Sizing: PowerPoint's frame brought to 1188 x 720 by Vantrel's own FrameSizer, from a normal,
// a maximised and a minimised frame: the window rectangle read back, the visible frame that
// DWM draws (without the invisible resize borders), and the display's scaling.
#include <chrono>

#include "platform/win32/form/window_dpi.h"
#include "testing/field_check/report/figures.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/slide_show.h"
#include "testing/field_check/win32/system_facts.h"
#include "testing/field_check/win32/window_search.h"
#include "testing/field_check/win32/hresult_text.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;

constexpr int Width = 1188;
constexpr int Height = 720;
// Vantrel sizes the frame again every two seconds while automatic resizing is on.
constexpr auto NextResize = 2s;
constexpr auto SettleWait = 2500ms;

bool atTarget(HWND frame) {
    const platform::Rect r = rectOf(frame);
    return r.width() == Width && r.height() == Height && !IsZoomed(frame) && !IsIconic(frame);
}

std::string stateOf(HWND frame) {
    if (IsIconic(frame)) return "minimised";
    return IsZoomed(frame) ? "maximised" : "normal";
}

// The frame as it is now: its state, window rectangle and visible frame.
std::string looked(HWND frame) {
    std::string text = stateOf(frame) + ", window rectangle " + rectText(rectOf(frame));
    const VisibleFrame visible = visibleFrameOf(frame);
    text += SUCCEEDED(visible.hr) ? ", visible frame " + rectText(visible.rect)
                                  : ", no visible frame from DWM (" + hresultText(visible.hr) + ")";
    return text;
}

// Rightsize as Vantrel's timer makes it, and what came of it: once the frame is at the target,
// or, where it is to stay as it is (minimised), a moment later.
std::string rightsize(Session& session, HWND frame, bool toTarget = true) {
    const auto start = std::chrono::steady_clock::now();
    session.parts.sizer().rightsize(std::to_string(Width), std::to_string(Height));
    const bool sized = waitFor([&] { return atTarget(frame); }, toTarget ? SettleWait : 500ms);
    const double ms = probe::msSince(start);
    std::string text = looked(frame);
    text += sized ? " after " + milliseconds(ms) : ", " + milliseconds(ms) + " after it";
    for (const std::string& line : session.parts.traced()) text += "; traced \"" + line + "\"";
    return text;
}

bool showAs(HWND frame, int command, bool (*reached)(HWND)) {
    ShowWindowAsync(frame, command);
    return waitFor([&] { return reached(frame); }, SettleWait);
}

}  // namespace

void sizing(Session& session, Row& row) {
    HWND const frame = session.powerPoint.frame();
    if (!frame) {
        row.answers.push_back("not asked: PowerPoint has no frame window");
        return;
    }
    if (session.deck) endShow(session.deck);
    row.answers.push_back("the display's scaling at PowerPoint's frame: " +
                          scalingText(win32::windowDpi(frame)));
    if (IsIconic(frame) || IsZoomed(frame))
        showAs(frame, SW_RESTORE, [](HWND w) { return !IsIconic(w) && !IsZoomed(w); });

    row.done.push_back(
        "from a normal frame moved to 1000 x 650: Vantrel's FrameSizer::rightsize "
        "with \"1188\" and \"720\", as its two-second timer makes it (one "
        "SetWindowPos with SWP_ASYNCWINDOWPOS)");
    const platform::Rect now = rectOf(frame);
    SetWindowPos(frame, nullptr, now.left, now.top, 1000, 650, SWP_NOZORDER | SWP_NOACTIVATE);
    pause(300ms);
    const std::string fromNormal = rightsize(session, frame);
    row.answers.push_back("from normal: " + fromNormal);
    const bool normalSized = atTarget(frame);

    row.done.push_back(
        "maximised the frame (ShowWindowAsync SW_MAXIMIZE), then the same, and "
        "once more two seconds later, as Vantrel's next tick");
    showAs(frame, SW_MAXIMIZE, [](HWND w) { return IsZoomed(w) != FALSE; });
    row.answers.push_back("maximised: " + looked(frame));
    row.answers.push_back("after the rightsize: " + rightsize(session, frame));
    bool maximisedSized = atTarget(frame);
    if (!maximisedSized && pause(NextResize)) {
        row.answers.push_back("after the next one: " + rightsize(session, frame));
        maximisedSized = atTarget(frame);
    }

    row.done.push_back(
        "minimised the frame (SW_MINIMIZE), then the same; restored it "
        "(SW_RESTORE), then the same");
    showAs(frame, SW_MINIMIZE, [](HWND w) { return IsIconic(w) != FALSE; });
    row.answers.push_back("minimised, after the rightsize: " + rightsize(session, frame, false));
    const bool leftMinimised = IsIconic(frame) != FALSE;
    showAs(frame, SW_RESTORE, [](HWND w) { return !IsIconic(w); });
    // The restore's last moves come in a moment after the state changed (under Wine at least).
    pause(500ms);
    row.answers.push_back("restored, after the rightsize: " + rightsize(session, frame));
    const bool restoredSized = atTarget(frame);

    const platform::Rect window = rectOf(frame);
    const VisibleFrame visible = visibleFrameOf(frame);
    if (normalSized && maximisedSized && leftMinimised && restoredSized)
        row.meaning.push_back(
            "Vantrel's sizing reached 1188 x 720 from a normal and from a "
            "maximised frame, left a minimised one alone and sized it once "
            "restored");
    else
        row.meaning.push_back(std::string("Vantrel's sizing fell short: from normal ") +
                              (normalSized ? "sized" : "not sized") + ", from maximised " +
                              (maximisedSized ? "sized" : "not sized") + ", minimised " +
                              (leftMinimised ? "left alone" : "not left minimised") +
                              ", restored " + (restoredSized ? "sized" : "not sized"));
    if (SUCCEEDED(visible.hr) && !(visible.rect == window))
        row.meaning.push_back(
            "the size Vantrel keeps is the window rectangle, with Windows' invisible resize "
            "borders: what the presenter sees of the frame is " +
            std::to_string(visible.rect.width()) + " x " + std::to_string(visible.rect.height()) +
            " (" + std::to_string(visible.rect.left - window.left) + " px in on the left, " +
            std::to_string(window.right - visible.rect.right) + " on the right, " +
            std::to_string(window.bottom - visible.rect.bottom) + " at the bottom)");
    else if (SUCCEEDED(visible.hr))
        row.meaning.push_back(
            "the visible frame is the window rectangle: what Vantrel keeps is "
            "what the presenter sees");
}

}  // namespace fieldcheck
