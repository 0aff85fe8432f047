// Vantrel itself: the Vantrel.exe beside the check, started by it beside the PowerPoint it
// started, with the user's own settings as Vantrel always reads them (the check changes none and
// saves nothing in it; Vantrel makes the folder Documents\Vantrel where it is not, as always):
// its status line, its two hotkeys pressed through the system's input with the show in front,
// PowerPoint's frame three seconds after Vantrel came up, and a press from another program's
// window with no show running (foreground_press.h). WM_CLOSE ends it.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include <windows.h>
#include <commctrl.h>

#include "hotkeys/HotkeyNames.h"
#include "platform/errors.h"
#include "platform/scope_exit.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/handles.h"
#include "testing/field_check/report/figures.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/foreground_press.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/slide_show.h"
#include "testing/field_check/win32/window_search.h"
#include "testing/probe/program_process.h"
#include "testing/probe/ui_probe.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int StartSlide = 3;
constexpr auto WindowWait = 20s;
constexpr auto FoundWait = 5s;
constexpr auto StepWait = 3s;
constexpr auto SizedAfter = 3s;
constexpr auto EndWait = 10s;

bool copyRuns() {
    const win32::KernelHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, win32::names::instanceMutex));
    return mutex != nullptr;
}

// Vantrel's visible controls of one class, top to bottom as its window shows them.
std::vector<HWND> controlsOf(HWND window, const wchar_t* className) {
    std::vector<HWND> found = descendantsOfClass(window, className);
    found.erase(
        std::remove_if(found.begin(), found.end(), [](HWND w) { return !IsWindowVisible(w); }),
        found.end());
    std::stable_sort(
        found.begin(), found.end(), [](HWND a, HWND b) { return rectOf(a).top < rectOf(b).top; });
    return found;
}

// The header label (the status line) is the topmost label; the footer's presentation line the
// lowest.
std::string statusLineOf(HWND window) {
    const std::vector<HWND> labels = controlsOf(window, L"STATIC");
    return labels.empty() ? std::string() : textOf(labels.front());
}

std::string presentationLineOf(HWND window) {
    const std::vector<HWND> labels = controlsOf(window, L"STATIC");
    return labels.empty() ? std::string() : textOf(labels.back());
}

std::string buttonStartingWith(HWND window, const std::string& start) {
    for (HWND button : controlsOf(window, L"BUTTON")) {
        const std::string text = textOf(button);
        if (text.rfind(start, 0) == 0) return text;
    }
    return {};
}

// A hotkey field's combination, as the system's registration numbers it (Alt 1, Ctrl 2,
// Shift 4, as the check's key presses take it too), from the field's HKM_GETHOTKEY answer.
struct Combination {
    std::uint16_t key = 0;
    platform::RegistrationModifiers modifiers = platform::RegistrationModifiers::None;
    std::string name() const { return key ? hotkeyName(key, modifiers) : "none"; }
};

Combination combinationOf(HWND field) {
    DWORD_PTR value = 0;
    SendMessageTimeoutW(field, HKM_GETHOTKEY, 0, 0, SMTO_ABORTIFHUNG, 500, &value);
    Combination combination;
    combination.key = LOBYTE(LOWORD(value));
    const BYTE flags = HIBYTE(LOWORD(value));
    using platform::RegistrationModifiers;
    if (flags & HOTKEYF_ALT)
        combination.modifiers = combination.modifiers | RegistrationModifiers::Alt;
    if (flags & HOTKEYF_CONTROL)
        combination.modifiers = combination.modifiers | RegistrationModifiers::Ctrl;
    if (flags & HOTKEYF_SHIFT)
        combination.modifiers = combination.modifiers | RegistrationModifiers::Shift;
    return combination;
}

// Presses the combination through the system's input and waits for the show to leave `from`.
std::string pressAndWatch(const Combination& combination, const platform::AutomationRef& deck,
                          std::int64_t from, std::optional<std::int64_t>& reached) {
    const Clock::time_point start = Clock::now();
    probe::pressKeys(static_cast<int>(combination.modifiers), combination.key);
    ShowState state;
    waitFor(
        [&] {
            state = showOf(deck);
            return state.slide && *state.slide != from;
        },
        StepWait);
    reached = state.slide;
    return combination.name() + " pressed through SendInput on slide " + std::to_string(from) +
           ": " + state.text() +
           (state.slide && *state.slide != from
                ? " after " + milliseconds(probe::msSince(start))
                : ", " + std::to_string(StepWait.count()) + " s later");
}

// WM_CLOSE to Vantrel's main window, as its user closes it; ended at once when it does not go.
std::string endVantrel(probe::ProgramProcess& vantrel) {
    HWND window = reinterpret_cast<HWND>(vantrel.waitForWindow("TForm1", 0ms));
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    const Clock::time_point asked = Clock::now();
    const std::chrono::milliseconds wait = cleanupWait(EndWait);
    if (window && vantrel.waitForExit(wait))
        return "Vantrel ended " + milliseconds(probe::msSince(asked)) + " after WM_CLOSE";
    vantrel.kill();
    return window
               ? "Vantrel did not end within " + milliseconds(static_cast<double>(wait.count())) +
                     " of WM_CLOSE: the check ended it"
               : "Vantrel's window was gone: the check ended it";
}

}  // namespace

void vantrelItself(Session& session, Row& row) {
    const std::filesystem::path exe = session.folder / "Vantrel.exe";
    if (!std::filesystem::exists(exe)) {
        row.answers.push_back(
            "not asked: there is no Vantrel.exe beside the check (put both in "
            "one folder)");
        return;
    }
    if (copyRuns()) {
        row.answers.push_back(
            "not asked: a copy of Vantrel already runs; the check started none "
            "and left that one alone");
        return;
    }
    if (!reachedPowerPoint(session, row)) return;
    HWND const frame = session.powerPoint.frame();
    startShowAt(session.deck, StartSlide);
    const platform::Rect before = rectOf(frame);
    SetWindowPos(frame, nullptr, before.left, before.top, 1000, 650, SWP_NOZORDER | SWP_NOACTIVATE);
    row.done.push_back(
        "with the deck's show at slide 3 and PowerPoint's frame at 1000 x 650: "
        "started the Vantrel.exe beside the check, which reads its user's own "
        "settings as always (the check changes and saves none)");

    const Clock::time_point started = Clock::now();
    probe::ProgramProcess vantrel(exe.u8string());
    // However the question ends, the Vantrel it started is ended as its user ends it.
    const platform::ScopeExit end([&] { row.answers.push_back(endVantrel(vantrel)); });
    HWND window = reinterpret_cast<HWND>(vantrel.waitForWindow("TForm1", WindowWait));
    if (!window && interrupted()) {
        row.answers.push_back("interrupted before Vantrel's window was shown");
        return;
    }
    if (!window) {
        const std::string box = probe::messageBoxText(vantrel.processId());
        row.answers.push_back("Vantrel's window did not appear within " +
                              std::to_string(WindowWait.count()) + " s" +
                              (box.empty() ? "" : "; it shows a message: \"" + box + "\""));
        row.meaning.push_back("Vantrel did not come up beside PowerPoint here");
        return;
    }
    const double windowMs = probe::msSince(started);
    std::string status;
    const bool found =
        waitFor([&] { return (status = statusLineOf(window)).rfind("Found ", 0) == 0; }, FoundWait);
    row.answers.push_back("its window came up after " + milliseconds(windowMs) +
                          "; its status line read \"" + status + "\"" +
                          (found ? " " + milliseconds(probe::msSince(started)) + " after the start"
                                 : " " + std::to_string(FoundWait.count()) + " s after the start") +
                          ", its presentation line \"" + presentationLineOf(window) + "\"");

    const std::vector<HWND> edits = controlsOf(window, L"EDIT");
    const std::vector<HWND> fields = controlsOf(window, HOTKEY_CLASSW);
    const std::string resizing = buttonStartingWith(window, "Auto resize is");
    const std::string width = edits.size() >= 2 ? textOf(edits[0]) : "?";
    const std::string height = edits.size() >= 2 ? textOf(edits[1]) : "?";
    row.answers.push_back("its settings as it shows them: width " + width + ", height " + height +
                          ", \"" + resizing + "\", \"" + buttonStartingWith(window, "Hotkey") +
                          "\"");

    std::string foreground = "the frame";
    HWND front = frame;
    if (const ShowState show = showOf(session.deck); show.window) {
        HWND showWindow = reinterpret_cast<HWND>(static_cast<std::intptr_t>(*show.window));
        if (IsWindow(showWindow) && processOf(showWindow) == session.powerPoint.processId()) {
            front = showWindow;
            foreground = "the show's window";
        }
    }
    const bool inFront = probe::bringToForeground(reinterpret_cast<probe::Window>(front));
    row.done.push_back("brought " + foreground + " to the foreground (" +
                       (inFront ? "done" : "refused") +
                       "), pressed Vantrel's next hotkey, then its previous one");
    std::optional<std::int64_t> afterNext, afterPrevious;
    if (fields.size() >= 2) {
        row.answers.push_back(
            pressAndWatch(combinationOf(fields[0]), session.deck, StartSlide, afterNext));
        row.answers.push_back(pressAndWatch(
            combinationOf(fields[1]), session.deck, afterNext.value_or(StartSlide), afterPrevious));
    } else {
        row.answers.push_back("its hotkey fields were not found");
    }

    const auto sizedAt = started + SizedAfter;
    if (Clock::now() < sizedAt)
        pause(std::chrono::duration_cast<std::chrono::milliseconds>(sizedAt - Clock::now()));
    const platform::Rect sized = rectOf(frame);
    row.answers.push_back("PowerPoint's frame " + std::to_string(SizedAfter.count()) +
                          " s after Vantrel's start: " + rectText(sized));

    std::optional<ForegroundPress> fromAnother;
    if (fields.size() >= 2 && !interrupted()) {
        row.done.push_back(
            "ended the show (View.Exit), brought a window of the check's own to the front with "
            "the keyboard, as a presenter works in another program, and pressed Vantrel's next "
            "hotkey, which starts the show");
        endShow(session.deck);
        waitFor([&] { return !showOf(session.deck).slide; }, StepWait);
        const Combination next = combinationOf(fields[0]);
        fromAnother = pressFromAnotherWindow(
            session, next.name(), static_cast<int>(next.modifiers), next.key);
        row.answers.push_back(fromAnother->answer);
    }

    row.done.push_back("ended Vantrel with WM_CLOSE to its main window (\"TForm1\")");
    row.meaning.push_back(found ? "Vantrel found the PowerPoint the check started and showed it"
                                : "Vantrel did not show PowerPoint as found within " +
                                      std::to_string(FoundWait.count()) +
                                      " s: a presenter would see \"" + status + "\"");
    if (afterNext == StartSlide + 1 && afterPrevious == StartSlide)
        row.meaning.push_back(
            "its hotkeys stepped the show one slide each way with the show in "
            "front");
    else
        row.meaning.push_back(
            "its hotkeys did not step the show one slide each way" +
            std::string(inFront ? "" : " (the foreground was refused to the show)"));
    if (fromAnother) row.meaning.push_back(fromAnother->meaning);
    const bool autoResize = resizing == "Auto resize is ON";
    if (autoResize && std::to_string(sized.width()) == width &&
        std::to_string(sized.height()) == height)
        row.meaning.push_back("it sized the frame to its settings' " + width + " x " + height +
                              " within " + std::to_string(SizedAfter.count()) + " s");
    else if (autoResize)
        row.meaning.push_back("automatic resizing is on, yet the frame was not at " + width +
                              " x " + height + " after " + std::to_string(SizedAfter.count()) +
                              " s");
    else
        row.meaning.push_back(
            "automatic resizing is off in this user's settings: the frame was "
            "left as it was");
}

}  // namespace fieldcheck
