// Finding PowerPoint as a presenter starts it: when its frame appears, when the running-object
// table offers it with the focus left on it and after the focus left it once, and whether its
// document window hands out its object model; then the check's own deck, made through it.
#include <algorithm>
#include <chrono>

#include "platform/errors.h"
#include "platform/win32/services/com/win32_automation.h"
#include "testing/field_check/report/figures.h"
#include "testing/field_check/win32/document_window.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/focus_window.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/window_search.h"
#include "testing/probe/ui_probe.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto FrameWait = 60s;
// How long the table is watched each time: an Office program is documented to enter it once
// it first loses the focus, not after a time.
constexpr auto TableWait = 8s;
constexpr auto TableLookEvery = 100ms;
constexpr auto DeckWait = 15s;

// The table's PowerPoint, looked at as Vantrel's status tick does; why not, in `failure`.
platform::AutomationRef fromTable(std::string& failure) {
    try {
        return win32::com::Win32Automation().findActiveObject("PowerPoint.Application");
    } catch (const platform::AutomationError& error) {
        failure = error.what();
        return nullptr;
    }
}

struct TableWatch {
    platform::AutomationRef application;
    double ms = 0;  // from the watch's start until it was offered
    int looks = 0;
    int powerPointInFront = 0;  // looks that found PowerPoint's window in the foreground
    std::string failure;
};

TableWatch watchTable(DWORD powerPoint) {
    TableWatch watch;
    const Clock::time_point start = Clock::now();
    for (;;) {
        ++watch.looks;
        if (processOf(GetForegroundWindow()) == powerPoint) ++watch.powerPointInFront;
        watch.application = fromTable(watch.failure);
        watch.ms = probe::msSince(start);
        if (watch.application || Clock::now() - start >= TableWait || !pause(TableLookEvery))
            return watch;
    }
}

// The classes of the windows whose object model worked, "\"paneClassDC\"" or "\"paneClassDC\"
// and \"mdiClass\""; empty when none did.
std::string classesAnswering(const std::vector<DocumentWindowAnswer>& atStart,
                             const std::vector<DocumentWindowAnswer>& withDeck) {
    std::vector<std::string> classes;
    for (const auto* answers : {&atStart, &withDeck})
        for (const DocumentWindowAnswer& answer : *answers)
            if (answer.application &&
                std::find(classes.begin(), classes.end(), answer.className) == classes.end())
                classes.push_back(answer.className);
    std::string text;
    for (std::size_t i = 0; i < classes.size(); ++i)
        text += (i == 0 ? "\"" : " and \"") + classes[i] + "\"";
    return text;
}

std::string foregroundText(const TableWatch& watch) {
    return "PowerPoint's window was in the foreground at " +
           std::to_string(watch.powerPointInFront) + " of " + std::to_string(watch.looks) +
           " looks";
}

}  // namespace

void findingPowerPoint(Session& session, Row& row) {
    PowerPointProcess& powerPoint = session.powerPoint;
    row.done.push_back(
        "started PowerPoint's program by CreateProcess without arguments, as its "
        "user starts it (not by CoCreateInstance, and so without /automation)");

    HWND frame = nullptr;
    waitFor([&] { return (frame = powerPoint.frame()) != nullptr && IsWindowVisible(frame); },
            FrameWait);
    if (!frame && interrupted()) {
        row.answers.push_back("interrupted before PowerPoint's frame was shown");
        return;
    }
    if (!frame) {
        row.answers.push_back("no visible \"pptFrameClass\" window within " +
                              std::to_string(FrameWait.count()) + " s of the start");
        row.meaning.push_back("PowerPoint did not come up: nothing else could be asked of it");
        return;
    }
    row.answers.push_back("its frame (\"pptFrameClass\") was shown " +
                          milliseconds(powerPoint.msSinceStart()) + " after the start");

    // With the focus left where the start put it.
    row.done.push_back("watched the running-object table every " +
                       std::to_string(TableLookEvery.count()) + " ms for up to " +
                       std::to_string(TableWait.count()) + " s, leaving the focus with PowerPoint");
    const double watchStart = powerPoint.msSinceStart();
    TableWatch staying = watchTable(powerPoint.processId());
    const bool offeredAtOnce = staying.application != nullptr;
    row.answers.push_back(
        offeredAtOnce
            ? "offered by the running-object table " + milliseconds(watchStart + staying.ms) +
                  " after the start, the focus not having left PowerPoint (" +
                  foregroundText(staying) + ")"
            : "not offered by the running-object table within " +
                  std::to_string(TableWait.count()) + " s while the focus stayed (" +
                  foregroundText(staying) + "; " + staying.failure + ")");
    const std::vector<DocumentWindowAnswer> atStart =
        askDocumentWindows(frame, staying.application);
    for (const DocumentWindowAnswer& answer : atStart)
        row.answers.push_back("before any deck: " + answer.text);

    TableWatch afterFocus;
    if (!offeredAtOnce && !interrupted()) {
        row.done.push_back(
            "moved the focus to a window of the check's own, and back to "
            "PowerPoint's frame after half a second");
        {
            const FocusWindow own;
            const bool left = own.handle() && probe::bringToForeground(
                                                  reinterpret_cast<probe::Window>(own.handle()));
            pause(500ms);
            const bool back = probe::bringToForeground(reinterpret_cast<probe::Window>(frame));
            row.answers.push_back(
                std::string("the focus ") +
                (left ? "went to the check's window" : "was refused to the check's window") +
                (back ? " and came back to PowerPoint" : ", and was refused back to PowerPoint"));
        }
        afterFocus = watchTable(powerPoint.processId());
        row.answers.push_back(afterFocus.application
                                  ? "offered by the running-object table " +
                                        milliseconds(500 + afterFocus.ms) +
                                        " after the focus left PowerPoint"
                                  : "still not offered " + std::to_string(TableWait.count()) +
                                        " s after the focus left (" + afterFocus.failure + ")");
    }

    session.application = offeredAtOnce ? staying.application : afterFocus.application;
    session.foundBy = "the running-object table";
    if (!session.application && firstApplication(atStart)) {
        session.application = firstApplication(atStart);
        session.foundBy = "the document window's object model";
    }
    if (!session.application) {
        row.meaning.push_back(
            "PowerPoint could not be reached, neither through the running-object "
            "table nor through its document window: the questions that need "
            "its objects are not asked");
        return;
    }
    try {
        session.powerPointVersion = session.application->get("Version").toText() + ", build " +
                                    session.application->get("Build").toText();
    } catch (const platform::AutomationError& failure) {
        session.powerPointVersion = std::string("not said: ") + failure.what();
    }

    // The deck the show questions use; made through the object model, and its window is the
    // document window a presenter's opened file has. A PowerPoint still starting up turns calls
    // away for a while.
    const Clock::time_point making = Clock::now();
    std::string failure;
    for (int attempt = 1; !session.deck; ++attempt) {
        try {
            std::vector<std::string> notes;
            session.deck = session.decks.make(session.application, DeckSlides, notes);
            row.done.push_back(
                "made a deck of " + std::to_string(DeckSlides) +
                " numbered slides (Presentations.Add, Slides.Add(n, "
                "ppLayoutTitleOnly), each title \"Slide n\")" +
                (attempt > 1 ? ", at the " + std::to_string(attempt) + "th try" : std::string()));
            for (const std::string& note : notes) row.answers.push_back(note);
        } catch (const platform::AutomationError& error) {
            failure = error.what();
            if (!error.busy() || Clock::now() - making >= DeckWait || !pause(500ms)) break;
        }
    }
    if (!session.deck) row.answers.push_back("making the check's deck failed: " + failure);
    const std::vector<DocumentWindowAnswer> withDeck = askDocumentWindows(
        frame, session.foundBy == "the running-object table" ? session.application : nullptr);
    for (const DocumentWindowAnswer& answer : withDeck)
        row.answers.push_back("with the deck open: " + answer.text);

    if (offeredAtOnce)
        row.meaning.push_back(
            "PowerPoint is in the running-object table as soon as it runs: "
            "Vantrel's first status tick finds it, whatever has the focus");
    else if (afterFocus.application)
        row.meaning.push_back(
            "PowerPoint enters the running-object table only once the focus has "
            "left it: a presenter who starts it and stays in it is not found "
            "through the table until they click another window");
    else
        row.meaning.push_back(
            "PowerPoint was not offered by the running-object table at all "
            "here; the check reached it through " +
            session.foundBy);
    const std::string answering = classesAnswering(atStart, withDeck);
    if (!answering.empty())
        row.meaning.push_back(
            "its document window hands out the object model (OBJID_NATIVEOM) as " + answering +
            ", and its Application works: a way to PowerPoint that needs no "
            "entry in the table");
    else
        row.meaning.push_back(
            "no document window gave a working object model here: only the "
            "running-object table leads to PowerPoint");
}

}  // namespace fieldcheck
