// Speed: the status tick (the attach and its fourteen calls) and the press (eight calls) as
// Vantrel makes them, over fifty rounds against this PowerPoint, beside the same calls made bare
// (a look-up and an Invoke each, nothing else), as the benchmark's bare client makes them: the
// yardstick that the benchmark under Wine can only stand in for.
#include <chrono>
#include <stdexcept>

#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

#include "platform/errors.h"
#include "platform/win32/services/com/call_waker.h"
#include "testing/bench/report/summary.h"
#include "testing/field_check/report/figures.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/hresult_text.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/late_call.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/slide_show.h"

namespace fieldcheck {
namespace {

using platform::Variant;

constexpr int Rounds = 50;
constexpr int StartSlide = 3;

// A bare call's value; raises with its answer when it failed.
Variant bare(IDispatch* object, const std::string& name, CallKind kind = CallKind::Get,
             const std::vector<Variant>& args = {}) {
    CallOutcome outcome = lateCall(object, name, kind, args);
    if (!outcome.ok()) throw platform::AutomationError(name + ": " + outcome.text());
    return outcome.value;
}

// The tick's calls bare: the attach, Version six times, Name, Version, build, then
// ActivePresentation.Name and ActivePresentation.Slides.Count. Objects are held while in use.
void bareTick() {
    CLSID classId;
    Microsoft::WRL::ComPtr<IUnknown> active;
    Microsoft::WRL::ComPtr<IDispatch> app;
    HRESULT hr = CLSIDFromProgID(L"PowerPoint.Application", &classId);
    if (SUCCEEDED(hr)) {
        const win32::com::CallWaker::Waiting waiting;
        hr = GetActiveObject(classId, nullptr, &active);
        if (SUCCEEDED(hr)) hr = active.As(&app);
    }
    if (FAILED(hr)) throw platform::AutomationError("the attach: " + hresultText(hr));
    for (int i = 0; i < 6; ++i) bare(app.Get(), "Version");
    for (const char* name : {"Name", "Version", "build"}) bare(app.Get(), name);
    const Variant presentation = bare(app.Get(), "ActivePresentation");
    bare(dispatchOf(presentation.asObject()), "Name");
    const Variant again = bare(app.Get(), "ActivePresentation");
    const Variant slides = bare(dispatchOf(again.asObject()), "Slides");
    bare(dispatchOf(slides.asObject()), "Count");
}

// The press's calls bare, on the application the check holds.
void barePress(IDispatch* app, bool next) {
    const Variant presentation = bare(app, "ActivePresentation");
    const Variant window = bare(dispatchOf(presentation.asObject()), "SlideShowWindow");
    const Variant view = bare(dispatchOf(window.asObject()), "View");
    bare(dispatchOf(view.asObject()), next ? "next" : "previous", CallKind::Method);
    bare(app, "Visible", CallKind::Put, {Variant::boolean(true)});
    const Variant again = bare(app, "ActivePresentation");
    const Variant settings = bare(dispatchOf(again.asObject()), "SlideShowSettings");
    bare(dispatchOf(settings.asObject()), "Run", CallKind::Method);
}

template <class Work>
double timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return probe::msSince(start);
}

struct Figures {
    std::vector<double> vantrel;
    std::vector<double> bare;
    std::string failure;
};

std::string figuresText(const std::string& what, const Figures& figures) {
    const bench::Summary ours = bench::summarise(figures.vantrel);
    const bench::Summary yardstick = bench::summarise(figures.bare);
    std::string text = what + ": Vantrel's " + summaryText(ours) + "; bare " +
                       summaryText(yardstick) + "; ratio of the medians " +
                       ratioText(ours.median, yardstick.median);
    if (!figures.failure.empty()) text += "; stopped: " + figures.failure;
    return text;
}

}  // namespace

void speed(Session& session, Row& row) {
    if (!reachedPowerPoint(session, row)) return;
    const platform::AutomationRef& app = session.application;
    IDispatch* const application = dispatchOf(app);
    startShowAt(session.deck, StartSlide);
    row.done.push_back("with the deck's show at slide 3, " + std::to_string(Rounds) +
                       " rounds of: one status tick by Vantrel's StatusPoll, the same calls "
                       "bare; one press by Vantrel's SlideStepper, the same eight calls bare "
                       "(next and previous by turns)");

    Figures ticks, presses;
    std::string shown;
    // The poll replaces the reference it is given at every attach: it gets one of its own.
    platform::AutomationRef polled = app;
    for (int round = 0; round < Rounds && !interrupted(); ++round) {
        const bool next = round % 2 == 0;
        try {
            StatusPoll poll = session.parts.newPoll();
            StatusPoll::Tick tick;
            const double ms = timed([&] { tick = poll.tick(polled, shown); });
            if (tick.outcome != StatusPoll::Outcome::Found)
                throw platform::AutomationError("the status tick found no PowerPoint: " +
                                                tick.statusLine);
            // The first tick composes the presentation line twice, as a changed line is.
            if (tick.presentationLine)
                shown = *tick.presentationLine;
            else
                ticks.vantrel.push_back(ms);
            ticks.bare.push_back(timed(bareTick));
            presses.vantrel.push_back(timed([&] { session.parts.press(app, next); }));
            presses.bare.push_back(timed([&] { barePress(application, next); }));
        } catch (const std::exception& failure) {
            ticks.failure = presses.failure = failure.what();
            break;
        }
    }
    for (const std::string& line : session.parts.traced())
        row.answers.push_back("traced \"" + line + "\"");
    row.answers.push_back(figuresText("status tick, the attach and 14 calls", ticks));
    row.answers.push_back(figuresText("press, 8 calls", presses));

    const bench::Summary tick = bench::summarise(ticks.vantrel);
    const bench::Summary press = bench::summarise(presses.vantrel);
    row.meaning.push_back("against this PowerPoint a status tick takes " +
                          milliseconds(tick.median) + " and a press " + milliseconds(press.median) +
                          " (medians): the yardstick for the benchmark's \"Status tick\" and "
                          "\"Hotkey to next\" figures, measured under Wine against the stand-in");
    row.meaning.push_back("Vantrel's own code beside the bare calls: " +
                          ratioText(tick.median, bench::summarise(ticks.bare).median) +
                          " for the tick, " +
                          ratioText(press.median, bench::summarise(presses.bare).median) +
                          " for the press (the benchmark's goal is at most 1.10)");
}

}  // namespace fieldcheck
