// Busy: PowerPoint shows a modal dialog, opened through its object model from a thread of the
// check's own. What a call from the check's main thread gets meanwhile (the HRESULT, how often
// COM asks the caller's RetryRejectedCall), how long it takes, and what Vantrel's status tick and
// press make of it; then the check closes the dialog again.
#include <chrono>

#include "platform/errors.h"
#include "platform/scope_exit.h"
#include "testing/field_check/report/figures.h"
#include "testing/field_check/win32/dialog_opener.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/window_search.h"
#include "testing/probe/ui_probe.h"
#include "testing/probe/message_pump.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;

constexpr auto DialogWait = 15s;
constexpr auto CloseWait = 5s;

std::string rejectTypeText(DWORD type) {
    switch (type) {
        case SERVERCALL_REJECTED: return "SERVERCALL_REJECTED";
        case SERVERCALL_RETRYLATER: return "SERVERCALL_RETRYLATER";
        default: return std::to_string(type);
    }
}

std::string outcomeText(StatusPoll::Outcome outcome) {
    switch (outcome) {
        case StatusPoll::Outcome::Skipped: return "skipped";
        case StatusPoll::Outcome::Found: return "Found";
        case StatusPoll::Outcome::NotFound: return "NotFound";
        case StatusPoll::Outcome::Busy: return "Busy";
    }
    return "?";
}

// Closes PowerPoint's modal window as its user would: WM_CLOSE, then its Cancel button. Also
// once the check is interrupted: the opener's thread waits until the dialog is closed.
std::string closeDialog(HWND dialog, const DialogOpener& opener) {
    const auto start = std::chrono::steady_clock::now();
    const auto closed = [&] { return opener.done(); };
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    if (probe::waitUntil(closed, cleanupWait(CloseWait)))
        return "closed by WM_CLOSE; Show returned " + opener.show().value.toText() + " after " +
               milliseconds(probe::msSince(start)) + " (" + opener.show().text() + ")";
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    if (probe::waitUntil(closed, cleanupWait(CloseWait)))
        return "not closed by WM_CLOSE; closed by IDCANCEL; Show returned " +
               opener.show().value.toText() + " after " + milliseconds(probe::msSince(start));
    return "closed neither by WM_CLOSE nor by IDCANCEL within " +
           std::to_string(2 * CloseWait.count()) + " s";
}

}  // namespace

void busyWithADialog(Session& session, Row& row) {
    if (!reachedPowerPoint(session, row)) return;
    const platform::AutomationRef& app = session.application;
    IDispatch* const application = dispatchOf(app);
    HWND const frame = session.powerPoint.frame();

    // Vantrel's window has shown PowerPoint before it is busy. The poll replaces the reference it
    // is given at every attach, and lets it go when it finds none: it gets one of its own.
    StatusPoll poll = session.parts.newPoll();
    platform::AutomationRef polled = app;
    std::string shown;
    const StatusPoll::Tick before = poll.tick(polled, shown);
    shown = before.presentationLine.value_or(shown);
    session.parts.traced();

    row.done.push_back(
        "opened Application.FileDialog(msoFileDialogOpen).Show from a second "
        "thread with its own apartment, which waits in it");
    const auto opened = std::chrono::steady_clock::now();
    DialogOpener opener(application);
    const DWORD powerPoint = session.powerPoint.processId();
    HWND dialog = nullptr;
    // However the question ends (an interruption too), the dialog it opened is closed before the
    // opener is waited for, once it is there.
    const platform::ScopeExit closeLeftOpen([&] {
        HWND open = nullptr;
        probe::waitUntil(
            [&] { return opener.done() || (open = modalWindowOf(powerPoint, frame)) != nullptr; },
            cleanupWait(DialogWait));
        if (!opener.done() && open) closeDialog(open, opener);
    });
    waitFor([&] { return (dialog = modalWindowOf(powerPoint, frame)) || opener.done(); },
            DialogWait);
    if (!dialog && interrupted()) {
        row.answers.push_back("interrupted before PowerPoint's modal window was found");
        return;
    }
    if (!dialog) {
        row.answers.push_back("no modal window of PowerPoint's within " +
                              std::to_string(DialogWait.count()) + " s");
        if (opener.done())
            row.answers.push_back(
                "FileDialog(1): " + opener.fileDialog().text() +
                (opener.fileDialog().ok() ? "; Show: " + opener.show().text() : ""));
        row.meaning.push_back(
            "PowerPoint showed no dialog through its object model: the busy "
            "state could not be made here");
        return;
    }
    row.answers.push_back("PowerPoint's modal window (class \"" +
                          probe::className(reinterpret_cast<probe::Window>(dialog)) + "\", \"" +
                          textOf(dialog) + "\") was shown " + milliseconds(probe::msSince(opened)) +
                          " after the call");

    row.done.push_back(
        "from the check's main thread, under Vantrel's call filter (which gives a "
        "turned-away call up at once): Application.Name, one status tick and one "
        "press of next, as Vantrel makes them");
    session.filter.resetCount();
    const CallOutcome name = lateCall(application, "Name", CallKind::Get);
    const unsigned retries = session.filter.retries();
    const DWORD rejectType = session.filter.lastRejectType();
    row.answers.push_back("Application.Name: " + name.text() + "; RetryRejectedCall asked " +
                          std::to_string(retries) + " time(s)" +
                          (retries ? ", the last with " + rejectTypeText(rejectType) : ""));

    const auto tickStart = std::chrono::steady_clock::now();
    const StatusPoll::Tick busy = poll.tick(polled, shown);
    const double tickMs = probe::msSince(tickStart);
    for (const std::string& line : session.parts.traced())
        row.answers.push_back("the status tick traced \"" + line + "\"");
    row.answers.push_back("the status tick: " + outcomeText(busy.outcome) + " in " +
                          milliseconds(tickMs) + "; the status line would read \"" +
                          busy.statusLine + "\" (before the dialog: \"" + before.statusLine +
                          "\")");
    const auto pressStart = std::chrono::steady_clock::now();
    const std::vector<std::string> pressed = session.parts.press(app, true);
    row.answers.push_back(
        "the press: " + milliseconds(probe::msSince(pressStart)) +
        (pressed.empty() ? ", nothing traced" : ", traced \"" + pressed.front() + "\""));

    row.done.push_back("closed the dialog: WM_CLOSE to it, and IDCANCEL if that was not enough");
    row.answers.push_back(closeDialog(dialog, opener));
    if (!opener.done()) {
        row.answers.push_back(
            "the dialog is still open: waiting for it to be closed in "
            "PowerPoint (at most a minute)");
        waitFor([&] { return opener.done(); },
                std::chrono::milliseconds(DialogOpener::ShowTimeoutMs));
    }
    const CallOutcome after = lateCall(application, "Name", CallKind::Get);
    row.answers.push_back("afterwards Application.Name: " + after.text());

    if (name.hr == RPC_E_CALL_REJECTED)
        row.meaning.push_back(
            "while a dialog is open PowerPoint's message filter turns calls away, and COM asked "
            "Vantrel's filter " +
            std::to_string(retries) +
            " time(s), which gave the call up at once: Vantrel shows \"busy\" within " +
            milliseconds(tickMs) + ", and a press costs one refused call");
    else if (name.hr == RPC_E_SERVERCALL_RETRYLATER)
        row.meaning.push_back(
            "the server itself turned the call away (RPC_E_SERVERCALL_RETRYLATER) "
            "and COM asked the caller's RetryRejectedCall " +
            std::to_string(retries) +
            " time(s): Vantrel counts it as busy, as it does "
            "RPC_E_CALL_REJECTED");
    else if (name.ok())
        row.meaning.push_back(
            "PowerPoint answered while its dialog was open: a press goes "
            "through even then");
    else if (name.hr == RPC_E_CALL_CANCELED)
        row.meaning.push_back(
            "the call waited until Vantrel's filter gave it up: every status tick "
            "during a dialog would hold Vantrel's window for the whole timeout");
    else
        row.meaning.push_back(
            "the call failed otherwise: Vantrel would reset its display as for "
            "a PowerPoint that is gone");
}

}  // namespace fieldcheck
