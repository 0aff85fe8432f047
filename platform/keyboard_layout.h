#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/hotkey_registrar.h"

namespace platform {

// The keyboard layout the user types with: that of the program with the keyboard (the thread of
// the foreground window), or this program's own when none has it.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    // What the key, pressed with these modifiers and Caps Lock off, types there, in UTF-8: the
    // character or characters as the layout gives them (control characters too, such as Ctrl+A's
    // U+0001), a dead key's accent by itself, empty when it types nothing. Asking leaves no dead
    // key waiting in the keyboard's state.
    virtual std::string typedText(RegistrationModifiers modifiers, std::uint16_t key) = 0;

    // Set by the controller: the layout of this program's thread changed. The system says so to
    // the program's own windows only; another program's change of layout is not heard.
    std::function<void()> onLayoutChange;
};

}  // namespace platform
