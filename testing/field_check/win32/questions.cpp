#include "testing/field_check/win32/questions.h"

namespace fieldcheck {

bool reachedPowerPoint(const Session& session, Row& row) {
    if (session.application && session.deck) return true;
    row.answers.push_back(session.application
                              ? "not asked: the check's deck could not be made (row 1)"
                              : "not asked: PowerPoint's objects were not reached (row 1)");
    return false;
}

}  // namespace fieldcheck
