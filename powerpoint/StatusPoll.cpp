#include "powerpoint/StatusPoll.h"

#include <algorithm>
#include <optional>

#include "platform/errors.h"
#include "powerpoint/PowerPointFrame.h"

namespace {

const char* const NotFoundLine = "Please start PowerPoint!";
// A PowerPoint started the other way (as administrator, or not) is out of reach: the system
// keeps processes of different integrity levels apart.
const char* const HigherIntegrityLine =
    "PowerPoint runs as administrator and Vantrel does not: start both the same way.";
const char* const LowerIntegrityLine =
    "Vantrel runs as administrator and PowerPoint does not: start both the same way.";
// Office offers itself in the running-object table only once its frame first loses the focus.
const char* const NotOfferedLine =
    "PowerPoint is running but not reachable yet: "
    "click any other window once, then go back to PowerPoint.";

// The windows inside PowerPoint's frame that may hand out its object model, in the order they are
// asked: the one Microsoft documents for it (the innermost pane of the document window, which
// hands out a DocumentWindow), then the document window around it.
const char* const DocumentWindowClasses[] = {"paneClassDC", "mdiClass"};
// The longest the tick waits for the document window to hand it out.
constexpr unsigned NativeObjectWaitMs = 500;

struct Release {
    const char* version;
    const char* name;
};

const Release Releases[] = {
    {"10.0", "Office XP"},
    {"11.0", "Office 2003"},
    {"12.0", "Office 2007"},
    {"14.0", "Office 2010"},
    {"15.0", "Office 2013"},
    {"16.0", "Office 2016, 2019, 365"},
};

// A tick that comes sooner than this after the last one ended fell due while that one waited
// for PowerPoint; the timer's message arrives late and is not a new second.
constexpr std::uint64_t MinimumTickGapMs = 500;
// After PowerPoint turned a call away, the poll leaves it alone this long. When it did not
// answer in time, each try cost the wait: the pause doubles while that goes on, up to the
// longest.
constexpr std::uint64_t BackOffMs = 2000;
constexpr std::uint64_t LongestBackOffMs = 30000;
constexpr std::uint64_t LongWaitMs = 1000;

}  // namespace

StatusPoll::Tick StatusPoll::tick(platform::AutomationRef& application,
                                  const std::string& shownPresentation) {
    if (call_.underway()) return {};
    const std::uint64_t start = clock_.now();
    // Timer messages come when they come: one within half a second of the end of the pause
    // counts as its end.
    if (start + MinimumTickGapMs < quietUntil_ || start - lastTickEnd_ < MinimumTickGapMs)
        return {};
    // PowerPoint's automation and its frame share one thread: after a call timed out, a frame
    // that takes no message means the next call would wait the whole timeout again. Asking the
    // frame costs a tenth of a second at most, nothing once the system reports it hung; with no
    // frame left, the attach finds out what became of PowerPoint.
    const platform::WindowHandle frame = call_.stuck() ? findPowerPointFrame(windows_) : 0;
    if (frame && !frameAnswers(windows_, frame)) {
        traceFailure("PowerPoint has not answered since a call timed out");
        return {Outcome::Busy, busyLine(true), {}};
    }
    Tick result;
    {
        const CallInFlight::Scope calling(call_);
        result = ask(application, shownPresentation);
    }
    lastTickEnd_ = clock_.now();
    if (result.outcome != Outcome::Busy) {
        backOffMs_ = 0;
        return result;
    }
    // PowerPoint is busy or hung: asking again every second would block the window again
    // every second.
    const bool waited = lastTickEnd_ - start >= LongWaitMs;
    backOffMs_ = waited && backOffMs_ ? std::min(backOffMs_ * 2, LongestBackOffMs) : BackOffMs;
    quietUntil_ = lastTickEnd_ + backOffMs_;
    return result;
}

StatusPoll::Tick StatusPoll::ask(platform::AutomationRef& application,
                                 const std::string& shownPresentation) {
    Tick found{Outcome::Found, {}, {}};
    try {
        platform::AutomationRef attached = automation_.findActiveObject("PowerPoint.Application");
        if (attached) {
            reachedThrough_.clear();
        } else {
            Way way = throughWindow();
            // A PowerPoint whose thread has stopped is busy, however it was reached: its
            // reference is kept, as letting it go would be a call that waits on that thread.
            if (way.frameStopped) {
                traceFailure("PowerPoint's frame does not answer");
                return {Outcome::Busy, busyLine(true), {}};
            }
            if (!way.application) return letGo(application, way.notFoundLine);
            attached = std::move(way.application);
        }
        application = std::move(attached);
        // The design reads Version once per row of the table, six calls a tick, and nothing is
        // cached between ticks: the tests pin these calls down, and they stay.
        std::string Codename;
        for (const Release& release : Releases)
            if (application->get("Version").toText() == release.version) Codename = release.name;
        const std::string name = application->get("Name").toText();
        const std::string version = application->get("Version").toText();
        const std::int64_t build = application->get("build").toInt64();
        found.statusLine = "Found " + name + " - (Version " + version + ", build " +
                           std::to_string(build) + ", " + Codename + ")";
        // A changed line is composed once more for the window, as the design does it.
        if (presentationLine(application) != shownPresentation)
            found.presentationLine = presentationLine(application);
    } catch (const platform::AutomationError& error) {
        call_.failed(error);
        traceFailure(error.what());
        if (error.busy()) return {Outcome::Busy, busyLine(error.timedOut()), {}};
        lastFound_.clear();
        return {Outcome::NotFound, NotFoundLine, {}};
    } catch (const platform::Error& error) {
        call_.answered();
        traceFailure(error.what());
        lastFound_.clear();
        return {Outcome::NotFound, NotFoundLine, {}};
    }
    call_.answered();
    lastFound_ = found.statusLine;
    lastFailure_.clear();
    return found;
}

// Not running is the usual answer between talks; it resets the display like a failure but
// without one. A PowerPoint its user closed hides and waits for its automation clients to let
// go: the reference is released, so that it can end, and so that a later press cannot bring its
// empty window back. A PowerPoint that is gone and comes back is a new one: a failure it meets
// is traced again.
StatusPoll::Tick StatusPoll::letGo(platform::AutomationRef& application,
                                   const std::string& statusLine) {
    application.reset();
    call_.answered();
    lastFound_.clear();
    reachedThrough_.clear();
    // What kept a PowerPoint that is there out of reach was traced as the windows were asked.
    if (statusLine != NotOfferedLine) lastFailure_.clear();
    return {Outcome::NotFound, statusLine, {}};
}

// What shows while PowerPoint does not answer: it runs (telling its user to start it would be
// wrong), and what was shown of it stays.
std::string StatusPoll::busyLine(bool timedOut) const {
    if (!lastFound_.empty())
        return lastFound_ +
               (timedOut ? " - PowerPoint is busy, not responding" : " - PowerPoint is busy");
    return timedOut ? "PowerPoint is busy and not responding."
                    : "PowerPoint is busy: it may have a dialog box open.";
}

// Nothing is registered as PowerPoint. Office, to start faster, enters the running-object
// table only once its frame first loses the focus; until then its document window hands out
// the object model (WM_GETOBJECT with OBJID_NATIVEOM), a DocumentWindow whose Application is
// the application object. No application when that gives nothing either, with the status line
// that says why: a frame of another integrity level is out of reach, and a frame that is shown
// but gives nothing is a PowerPoint that has not offered itself yet. A hidden frame is a
// PowerPoint its user closed, waiting for its clients to let go.
StatusPoll::Way StatusPoll::throughWindow() {
    const platform::WindowHandle frame = findPowerPointFrame(windows_);
    if (!frame) return {nullptr, NotFoundLine};
    switch (windows_.integrityOf(frame)) {
        case platform::Integrity::Higher: return {nullptr, HigherIntegrityLine};
        case platform::Integrity::Lower: return {nullptr, LowerIntegrityLine};
        case platform::Integrity::Same: break;
    }
    if (!windows_.isVisible(frame)) return {nullptr, NotFoundLine};
    // The frame's thread is the one that answers the calls and the windows inside it.
    if (!frameAnswers(windows_, frame)) return {nullptr, {}, true};
    return {fromDocumentWindows(frame), NotOfferedLine};
}

// The windows are asked in turn: one that hands out nothing, or an object whose Application
// fails, leaves it to the next. Only a call that timed out ends the search, as PowerPoint's
// thread is stuck and the next window's object lives on it too; a call turned away is the
// answer when no window gives more.
platform::AutomationRef StatusPoll::fromDocumentWindows(platform::WindowHandle frame) {
    std::string others;  // what the windows asked before said, for the trace
    std::optional<platform::AutomationError> turnedAway;
    for (const char* className : DocumentWindowClasses) {
        const platform::WindowHandle window = windows_.findDescendantWindow(frame, className);
        if (!window) continue;
        const std::string name = std::string("\"") + className + "\"";
        try {
            const platform::AutomationRef document =
                windowAutomation_.nativeObjectModel(window, NativeObjectWaitMs);
            if (document) {
                platform::AutomationRef application = document->getObject("Application");
                traceWay(("PowerPoint reached through its window " + name).append(others));
                return application;
            }
            others += "; " + name + " handed out nothing";
        } catch (const platform::AutomationError& error) {
            if (error.timedOut()) throw;
            if (error.busy()) turnedAway = error;
            others += "; " + name + ": " + error.what();
        }
    }
    if (turnedAway) throw *turnedAway;
    traceFailure(
        "PowerPoint's frame is there, but neither the running-object table nor its document "
        "window gives PowerPoint" +
        others);
    return nullptr;
}

// A failure that lasts (no presentation open, a dialog box that stays) is traced once.
void StatusPoll::traceFailure(const std::string& failure) {
    if (failure == lastFailure_) return;
    lastFailure_ = failure;
    trace_.write("Status tick: " + failure);
}

// The way PowerPoint was reached through its window is traced when it is new, not every tick.
void StatusPoll::traceWay(const std::string& way) {
    if (way == reachedThrough_) return;
    reachedThrough_ = way;
    trace_.write("Status tick: " + way);
}

std::string StatusPoll::presentationLine(const platform::AutomationRef& application) {
    const std::string name = application->getObject("ActivePresentation")->get("Name").toText();
    const std::string count =
        application->getObject("ActivePresentation")->getObject("Slides")->get("Count").toText();
    return name + " (" + count + " slides)";
}
