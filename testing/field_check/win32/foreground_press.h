#pragma once
#include <cstdint>
#include <string>

#include "testing/field_check/win32/session.h"

namespace fieldcheck {

// A press of Vantrel's next hotkey as a presenter meets it who works in another program: no show
// runs, and another program's window (one of the check's own) is in front with the keyboard.
// The press starts the show; which window has the foreground afterwards, looked at every 50 ms
// for 3 s, says whether the show comes to the front on its own (Vantrel lets PowerPoint take
// the foreground before it calls Run).
struct ForegroundPress {
    std::string answer;
    std::string meaning;
};

// The show must not run. `name` is the combination's ("Ctrl+Alt+N"), `modifiers` and `key` as
// probe::pressKeys takes them.
ForegroundPress pressFromAnotherWindow(Session& session, const std::string& name, int modifiers,
                                       std::uint16_t key);

}  // namespace fieldcheck
