#pragma once
#include <string>
#include <vector>

#include "testing/field_check/win32/session.h"

namespace fieldcheck {

// Leaves the machine as the check found it: the check's decks closed unsaved, and the
// PowerPoint it started quit through its object model (Application.Quit), or, where that could
// not be asked, its window closed as its user closes it. A PowerPoint that has a presentation
// the check did not make (its user opened one meanwhile) is left running with it. Also after an
// interruption: then calls are no longer cancelled. What was done, one line each.
std::vector<std::string> endSession(Session& session);

}  // namespace fieldcheck
