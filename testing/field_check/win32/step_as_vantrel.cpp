// The step as Vantrel makes it: the eight calls of a press on a show at slide 3, next and
// previous, and Run alone, with where the show is afterwards and whether its window is the same.
// Whether Run on a running show restarts it decides whether every press lands on the first slide.
#include "platform/errors.h"
#include "testing/field_check/win32/press_outcome.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/slide_show.h"

namespace fieldcheck {
namespace {

constexpr int StartSlide = 3;

bool at(const ShowState& state, int slide) { return state.slide && *state.slide == slide; }

}  // namespace

void stepAsVantrelMakesIt(Session& session, Row& row) {
    if (!reachedPowerPoint(session, row)) return;
    const platform::AutomationRef& app = session.application;
    const platform::AutomationRef& deck = session.deck;
    startShowAt(deck, StartSlide);
    row.done.push_back(
        "started the deck's show (SlideShowSettings.Run) and went to slide 3 "
        "(View.GotoSlide) before each of the three below");

    row.done.push_back(
        "the press of the next hotkey: Vantrel's own SlideStepper, whose eight "
        "calls are ActivePresentation, SlideShowWindow, View, next, put Visible "
        "True, ActivePresentation, SlideShowSettings, Run");
    const PressOutcome next =
        pressAndLook(app, deck, [&] { return session.parts.press(app, true); });
    row.answers.push_back(next.text("next"));

    goToSlide(deck, StartSlide);
    row.done.push_back("the same for the previous hotkey (previous instead of next)");
    const PressOutcome previous =
        pressAndLook(app, deck, [&] { return session.parts.press(app, false); });
    row.answers.push_back(previous.text("previous"));

    goToSlide(deck, StartSlide);
    row.done.push_back(
        "Run alone: ActivePresentation.SlideShowSettings.Run, the press's "
        "second half without its first");
    const PressOutcome run = pressAndLook(app, deck, [&] {
        app->getObject("ActivePresentation")->getObject("SlideShowSettings")->call("Run");
        return std::vector<std::string>{};
    });
    row.answers.push_back(run.text("Run alone"));

    const bool runKeeps =
        at(run.after, StartSlide) && run.keptWindow() && run.windowsAfter == run.windowsBefore;
    if (at(next.after, StartSlide + 1) && at(previous.after, StartSlide - 1) && runKeeps)
        row.meaning.push_back(
            "Run on a running show keeps its slide and its window: a press steps "
            "one slide, as the design has it");
    if (at(run.after, 1) || at(next.after, 1) || at(previous.after, 1))
        row.meaning.push_back(
            "Run restarts a running show at its first slide: every press lands "
            "on slide 1; the press must not call Run while a show runs");
    if (!run.keptWindow() && run.after.slide)
        row.meaning.push_back(
            "Run gives the show another window: whatever holds the show's window "
            "(its size, the foreground) loses it at every press");
    if (run.windowsAfter && run.windowsBefore && *run.windowsAfter > *run.windowsBefore)
        row.meaning.push_back("Run on a running show opens another slide show window");
    if (row.meaning.empty())
        row.meaning.push_back("a press did not step one slide from slide 3: see what came back");
}

}  // namespace fieldcheck
