#pragma once
#include <memory>

#include "testing/probe/ui_probe.h"

namespace probe {

// A window of this thread, as the program a user types in while a hotkey is pressed there: it
// sees which keys of a press reach it, so a test knows whether the system took the press as a
// hotkey (whose key never reaches the program in front).
//
// Under Wine on X a press put in through SendInput can lose its modifiers: when one of Wine's
// windows gets the X focus or the pointer, its thread takes the keyboard's state from X's the
// next time it handles X's events, and X knows nothing of the keys put in; a press made meanwhile
// goes in as its bare key. This window's own events are handled only while this thread waits for
// messages, never in the middle of a press.
class TypingWindow {
public:
    TypingWindow();
    ~TypingWindow();
    TypingWindow(const TypingWindow&) = delete;
    TypingWindow& operator=(const TypingWindow&) = delete;

    Window handle() const;
    // Puts the mouse pointer on it and makes it the foreground window, as bringToForeground.
    [[nodiscard]] bool bringToForeground();
    // Presses the combination (modifiers as for pressKeys) until the system takes it as a hotkey,
    // at most five times, and says whether it did: a press whose key reached this window was not
    // a hotkey's and did nothing else. Needs the foreground.
    bool pressAsHotkey(int modifiers, unsigned short virtualKey);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace probe
