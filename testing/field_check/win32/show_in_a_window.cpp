// A show in a window: the check's deck run "browsed by an individual (window)"
// (SlideShowSettings.ShowType ppShowTypeWindow), as presenters who record or share their slides
// run it, then full screen (ppShowTypeSpeaker). For each, the show's window as the system has it
// (class, title, styles, owner, window and client rectangles, DWM's visible frame) beside
// SlideShowWindow's Left, Top, Width and Height in points; the windows PowerPoint shows; which
// window Vantrel's own frame lookup finds while the show runs, and what one rightsize does to it.
// Vantrel's behaviour is left as it is; everything the row moves it puts back, and it saves
// nothing.
#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <windows.h>

#include "platform/errors.h"
#include "powerpoint/PowerPointFrame.h"
#include "platform/scope_exit.h"
#include "platform/win32/form/window_dpi.h"
#include "testing/field_check/report/figures.h"
#include "testing/field_check/win32/hresult_text.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/slide_show.h"
#include "testing/field_check/win32/window_search.h"
#include "testing/probe/ui_probe.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;
using platform::Variant;

constexpr int Width = 1188;
constexpr int Height = 720;
constexpr auto ShowWait = 5s;
constexpr auto MoveWait = 2s;

struct ShowKind {
    const char* name;
    int type;  // PpSlideShowType
};
const ShowKind Kinds[] = {{"in a window (ppShowTypeWindow, 2)", 2},
                          {"full screen (ppShowTypeSpeaker, 1)", 1}};

std::string points(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(std::round(value) == value ? 0 : 1) << value;
    return text.str();
}

std::string sizeText(const platform::Rect& r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height());
}

// The show's window as the system has it.
std::string windowFacts(HWND window) {
    std::string text = "class \"" + probe::className(reinterpret_cast<probe::Window>(window)) +
                       "\", title \"" + textOf(window) + "\"";
    text += ", styles " + hexText(static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE)));
    text += ", extended styles " +
            hexText(static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    HWND const owner = GetWindow(window, GW_OWNER);
    text += ", owner " + (owner ? windowText(owner) : std::string("none"));
    HWND const parent = GetAncestor(window, GA_PARENT);
    if (parent && parent != GetDesktopWindow()) text += ", parent " + windowText(parent);
    text += "; window rectangle " + rectText(rectOf(window));
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    text += ", client area " + sizeText({0, 0, client.right, client.bottom}) + " at (" +
            std::to_string(origin.x) + ", " + std::to_string(origin.y) + ")";
    const VisibleFrame visible = visibleFrameOf(window);
    text += SUCCEEDED(visible.hr) ? ", visible frame " + rectText(visible.rect)
                                  : ", no visible frame from DWM (" + hresultText(visible.hr) + ")";
    return text;
}

// SlideShowWindow's place in points, and which of the window's rectangles it is at its DPI.
struct ShowPlace {
    std::string text;
    std::string matches;  // "client area", "window rectangle", "visible frame"; or empty
};

ShowPlace showPlaceOf(const platform::AutomationRef& deck, HWND window) {
    ShowPlace bounds;
    try {
        const platform::AutomationRef show = deck->getObject("SlideShowWindow");
        const double left = show->get("Left").asDouble(), top = show->get("Top").asDouble(),
                     width = show->get("Width").asDouble(), height = show->get("Height").asDouble();
        const int dpi = window ? win32::windowDpi(window) : 96;
        const auto pixels = [&](double pt) { return static_cast<int>(std::lround(pt * dpi / 72)); };
        bounds.text = "SlideShowWindow: Left " + points(left) + ", Top " + points(top) +
                      ", Width " + points(width) + ", Height " + points(height) + " (points; " +
                      std::to_string(pixels(width)) + " x " + std::to_string(pixels(height)) +
                      " px at (" + std::to_string(pixels(left)) + ", " +
                      std::to_string(pixels(top)) + ") at " + std::to_string(dpi) + " DPI)";
        if (!window) return bounds;
        const auto fits = [&](const platform::Rect& r) {
            return std::abs(r.width() - pixels(width)) <= 1 &&
                   std::abs(r.height() - pixels(height)) <= 1;
        };
        RECT client{};
        GetClientRect(window, &client);
        const VisibleFrame visible = visibleFrameOf(window);
        if (fits({0, 0, client.right, client.bottom}))
            bounds.matches = "client area";
        else if (fits(rectOf(window)))
            bounds.matches = "window rectangle";
        else if (SUCCEEDED(visible.hr) && fits(visible.rect))
            bounds.matches = "visible frame";
    } catch (const platform::AutomationError& failure) {
        bounds.text = std::string("SlideShowWindow's place: ") + failure.what();
    }
    return bounds;
}

// The window in the report's words, beside the show's and the frame.
std::string nameOf(HWND window, HWND show, HWND frame) {
    if (!window) return "no window";
    if (window == show) return "the show's window";
    if (window == frame) return "PowerPoint's frame";
    return windowText(window);
}

// Moves and sizes another program's window as it was, neither activated nor raised.
void placeAt(HWND window, const platform::Rect& rect) {
    SetWindowPos(window,
                 nullptr,
                 rect.left,
                 rect.top,
                 rect.width(),
                 rect.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Whether the window is at that rectangle, as SetWindowPos takes a while for another thread's.
bool reached(HWND window, const platform::Rect& rect) {
    return waitFor([&] { return rectOf(window) == rect; }, MoveWait);
}

struct Lookup {
    std::string found;  // in the report's words
    bool foundShow = false;
    std::string text;
};

// Which window Vantrel's frame lookup finds, and one rightsize by Vantrel's FrameSizer; the window
// is put back where it was.
Lookup lookUpAndRightsize(Session& session, HWND show, HWND frame) {
    Lookup lookup;
    HWND const found = reinterpret_cast<HWND>(findPowerPointFrame(session.parts.windows()));
    lookup.foundShow = found && found == show;
    lookup.found = nameOf(found, show, frame);
    lookup.text = "Vantrel's frame lookup found " + lookup.found;
    if (!found) return lookup;
    const platform::Rect before = rectOf(found);
    session.parts.sizer().rightsize(std::to_string(Width), std::to_string(Height));
    waitFor([&] { return rectOf(found).width() == Width && rectOf(found).height() == Height; },
            MoveWait);
    lookup.text += "; one rightsize to " + std::to_string(Width) + " x " + std::to_string(Height) +
                   ": " + rectText(before) + " before, " + rectText(rectOf(found)) + " after";
    for (const std::string& line : session.parts.traced())
        lookup.text += "; traced \"" + line + "\"";
    placeAt(found, before);
    lookup.text +=
        reached(found, before) ? "; put back" : "; not put back: " + rectText(rectOf(found));
    return lookup;
}

// `frame` is PowerPoint's frame as it was before the show: a show's window may be of its class.
void runShow(Session& session, const ShowKind& kind, HWND frame, Row& row) {
    const platform::AutomationRef settings = session.deck->getObject("SlideShowSettings");
    settings->put("ShowType", Variant::integer(kind.type));
    settings->call("Run");
    ShowState state;
    waitFor([&] { return (state = showOf(session.deck)).slide.has_value(); }, ShowWait);
    const std::string prefix = std::string(kind.name) + ": ";
    if (!state.slide) {
        row.answers.push_back(prefix + "no show within " + std::to_string(ShowWait.count()) +
                              " s (" + state.failure + ")");
        return;
    }
    HWND show = reinterpret_cast<HWND>(static_cast<std::intptr_t>(state.window.value_or(0)));
    if (!IsWindow(show)) show = nullptr;
    const std::string showClass =
        show ? probe::className(reinterpret_cast<probe::Window>(show)) : std::string();
    row.answers.push_back(prefix + "SlideShowWindow.HWND " +
                          hexText(static_cast<std::uint64_t>(state.window.value_or(0))) + ": " +
                          (show ? windowFacts(show) : "no window of the system's"));
    const ShowPlace bounds = showPlaceOf(session.deck, show);
    row.answers.push_back(prefix + bounds.text +
                          (bounds.matches.empty() ? "" : ": the size of its " + bounds.matches));
    std::string windows = prefix + "PowerPoint's top-level windows:";
    for (HWND window : topLevelWindowsOf(session.powerPoint.processId()))
        windows += " " + windowText(window) + ";";
    windows.pop_back();
    row.answers.push_back(windows);
    const Lookup lookup = lookUpAndRightsize(session, show, frame);
    row.answers.push_back(prefix + lookup.text);
    endShow(session.deck);
    waitFor([&] { return !showOf(session.deck).slide; }, ShowWait);

    const std::string where = kind.type == Kinds[0].type ? "in a window" : "full screen";
    if (show && lookup.foundShow)
        row.meaning.push_back("while a show runs " + where +
                              ", Vantrel's frame lookup (the first top-level \"pptFrameClass\" "
                              "window) finds the show's window, of class \"" +
                              showClass + "\", not the frame: a rightsize sizes the show");
    else
        row.meaning.push_back("while a show runs " + where + ", Vantrel's frame lookup finds " +
                              lookup.found);
    if (!bounds.matches.empty())
        row.meaning.push_back(where +
                              ", SlideShowWindow's Width and Height (points) are the size "
                              "of the show window's " +
                              bounds.matches);
}

}  // namespace

void showInAWindow(Session& session, Row& row) {
    if (!reachedPowerPoint(session, row)) return;
    HWND const frame = session.powerPoint.frame();
    endShow(session.deck);
    const platform::AutomationRef settings = session.deck->getObject("SlideShowSettings");
    const Variant type = settings->get("ShowType");
    const platform::Rect before = rectOf(frame);
    placeAt(frame, {before.left, before.top, before.left + 1000, before.top + 650});
    row.done.push_back(
        "with PowerPoint's frame at 1000 x 650, for each kind of show: set the deck's "
        "SlideShowSettings.ShowType, ran the show (Run), read the window SlideShowWindow.HWND "
        "names and SlideShowWindow's Left, Top, Width and Height, listed PowerPoint's windows, "
        "looked for the frame as Vantrel does (findPowerPointFrame) and made one "
        "rightsize with Vantrel's FrameSizer (nothing saved), put that window back, ended the "
        "show (View.Exit)");
    // However the row ends, the deck's show type and the frame are as they were.
    const platform::ScopeExit restore([&] {
        endShow(session.deck);
        try {
            settings->put("ShowType", type);
            row.done.push_back("set ShowType back to " + type.toText());
        } catch (const platform::AutomationError& failure) {
            row.answers.push_back(std::string("ShowType not set back: ") + failure.what());
        }
        placeAt(frame, before);
    });
    for (const ShowKind& kind : Kinds) {
        if (interrupted()) break;
        runShow(session, kind, frame, row);
    }
}

}  // namespace fieldcheck
