#pragma once
// The check's questions, each a row of its own. A question fills its row as it goes; a step that
// fails ends it with the failure in the row (so what came before stays), a member PowerPoint
// does not have is said there too, and the check goes on with the next question.
#include "testing/field_check/report/report.h"
#include "testing/field_check/win32/session.h"

namespace fieldcheck {

struct Question {
    const char* title;
    void (*ask)(Session& session, Row& row);
};

void findingPowerPoint(Session& session, Row& row);
void stepAsVantrelMakesIt(Session& session, Row& row);
void twoPresentations(Session& session, Row& row);
void busyWithADialog(Session& session, Row& row);
void sizing(Session& session, Row& row);
void speed(Session& session, Row& row);
void vantrelItself(Session& session, Row& row);
void showInAWindow(Session& session, Row& row);

// In the order they are asked: the first starts PowerPoint and reaches it.
const Question Questions[] = {
    {"Finding PowerPoint", &findingPowerPoint},
    {"The step as Vantrel makes it", &stepAsVantrelMakesIt},
    {"Two presentations", &twoPresentations},
    {"Busy: a modal dialog open", &busyWithADialog},
    {"Sizing", &sizing},
    {"Speed", &speed},
    {"Vantrel itself", &vantrelItself},
    {"A show in a window", &showInAWindow},
};

// Whether PowerPoint's objects and the check's deck were reached; if not, the row says that the
// question was not asked.
bool reachedPowerPoint(const Session& session, Row& row);

}  // namespace fieldcheck
