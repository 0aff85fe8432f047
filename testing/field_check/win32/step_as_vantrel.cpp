// The step as Vantrel makes it: the eight calls of a press on a show at slide 3, next and
// previous, and Run alone, each followed by three seconds of looking at the show's slide and
// window. Whether Run on a running show restarts it, at once or later, decides whether every
// press lands on the first slide; whether it opens a new window, whether anything that holds the
// show's window keeps it.
#include "platform/errors.h"
#include "testing/field_check/report/figures.h"
#include "testing/field_check/win32/press_outcome.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/slide_show.h"

namespace fieldcheck {
namespace {

constexpr int StartSlide = 3;

}  // namespace

void stepAsVantrelMakesIt(Session& session, Row& row) {
    if (!reachedPowerPoint(session, row)) return;
    const platform::AutomationRef& app = session.application;
    const platform::AutomationRef& deck = session.deck;
    startShowAt(deck, StartSlide);
    row.done.push_back(
        "started the deck's show (SlideShowSettings.Run) and went to slide 3 "
        "(View.GotoSlide) before each of the three below; after each, looked at the show's "
        "slide (View.CurrentShowPosition), its window (SlideShowWindow.HWND) and PowerPoint's "
        "top-level windows every 100 ms for 3 s");

    row.done.push_back(
        "the press of the next hotkey: Vantrel's own SlideStepper, whose eight "
        "calls are ActivePresentation, SlideShowWindow, View, next, put Visible "
        "True, ActivePresentation, SlideShowSettings, Run");
    const PressOutcome next =
        pressAndLook(session, deck, [&] { return session.parts.press(app, true); });
    row.answers.push_back(next.text("next"));

    goToSlide(deck, StartSlide);
    row.done.push_back("the same for the previous hotkey (previous instead of next)");
    const PressOutcome previous =
        pressAndLook(session, deck, [&] { return session.parts.press(app, false); });
    row.answers.push_back(previous.text("previous"));

    goToSlide(deck, StartSlide);
    row.done.push_back(
        "Run alone: ActivePresentation.SlideShowSettings.Run, the press's "
        "second half without its first");
    const PressOutcome run = pressAndLook(session, deck, [&] {
        app->getObject("ActivePresentation")->getObject("SlideShowSettings")->call("Run");
        return std::vector<std::string>{};
    });
    row.answers.push_back(run.text("Run alone"));

    const PressOutcome* const steps[] = {&next, &previous, &run};
    bool keptWindows = true, openedWindows = false;
    std::optional<double> restarted;
    for (const PressOutcome* step : steps) {
        keptWindows = keptWindows && step->keptWindow();
        openedWindows = openedWindows || step->openedAWindow();
        if (!restarted) restarted = step->restartedAt();
    }
    const bool keptSlides = next.steadyAt(StartSlide + 1) && previous.steadyAt(StartSlide - 1) &&
                            run.steadyAt(StartSlide);
    if (keptSlides && keptWindows && !openedWindows)
        row.meaning.push_back(
            "Run on a running show keeps its slide and its window, for the 3 s watched: a press "
            "steps one slide, as the design has it");
    if (restarted)
        row.meaning.push_back("Run restarts a running show at its first slide (seen " +
                              milliseconds(*restarted) +
                              " after the step): every press lands on slide 1; the press must "
                              "not call Run while a show runs");
    if (!keptWindows)
        row.meaning.push_back(
            "Run gives the show another window: whatever holds the show's window "
            "(its size, the foreground) loses it at every press");
    if (openedWindows)
        row.meaning.push_back(
            "Run on a running show opens another window (a slide show window more, or a new "
            "top-level window of PowerPoint's)");
    if (row.meaning.empty())
        row.meaning.push_back("a press did not step one slide from slide 3: see what came back");
}

}  // namespace fieldcheck
