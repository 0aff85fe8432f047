// Two presentations: a show runs on the check's deck while a second deck, just opened, is
// active in the editor. Which one ActivePresentation is, and what a press moves: Vantrel steps
// ActivePresentation's show, and starts one where it has none.
#include "platform/errors.h"
#include "testing/field_check/win32/press_outcome.h"
#include "testing/field_check/win32/questions.h"

namespace fieldcheck {
namespace {

constexpr int SecondSlides = 3;
constexpr int StartSlide = 3;

std::string nameOf(const platform::AutomationRef& deck) { return deck->get("Name").toText(); }

}  // namespace

void twoPresentations(Session& session, Row& row) {
    if (!reachedPowerPoint(session, row)) return;
    const platform::AutomationRef& app = session.application;
    const platform::AutomationRef& first = session.deck;
    startShowAt(first, StartSlide);
    std::vector<std::string> notes;
    const platform::AutomationRef second = session.decks.make(app, SecondSlides, notes);
    row.done.push_back("started the first deck's show at slide 3, then made a second deck of " +
                       std::to_string(SecondSlides) +
                       " slides (Presentations.Add, with its window), as a presenter opens "
                       "another file while the show runs");
    for (const std::string& note : notes) row.answers.push_back(note);

    const std::string firstName = nameOf(first);
    const std::string secondName = nameOf(second);
    const std::string active = app->getObject("ActivePresentation")->get("Name").toText();
    row.answers.push_back("ActivePresentation is \"" + active + "\": " +
                          (active == secondName  ? "the second deck, in the editor"
                           : active == firstName ? "the first deck, whose show runs"
                                                 : "neither of the check's decks"));

    row.done.push_back(
        "pressed next as Vantrel does (its SlideStepper) and looked at both decks' "
        "shows");
    const ShowState secondBefore = showOf(second);
    const PressOutcome press =
        pressAndLook(session, first, [&] { return session.parts.press(app, true); });
    const ShowState secondAfter = showOf(second);
    row.answers.push_back("first deck: " + press.text("next"));
    row.answers.push_back("second deck: " + secondBefore.text() + " before, " + secondAfter.text() +
                          " after");

    const bool firstStepped = press.steadyAt(StartSlide + 1);
    const bool firstStayed = press.steadyAt(StartSlide);
    if (active == secondName && firstStayed && secondAfter.slide)
        row.meaning.push_back(
            "ActivePresentation follows the editor, not the running show: a "
            "press while another deck is active in the editor starts that "
            "deck's show and leaves the running one where it was");
    else if (firstStepped && !secondAfter.slide)
        row.meaning.push_back(
            "a press steps the running show even while another deck is active "
            "in the editor");
    else
        row.meaning.push_back(
            "a press with two decks open moved neither as the design expects: "
            "see what came back");

    row.done.push_back(
        "ended both shows (View.Exit) and closed the second deck (Saved = True, "
        "Close)");
    endShow(second);
    session.decks.close(second);
    endShow(first);
}

}  // namespace fieldcheck
