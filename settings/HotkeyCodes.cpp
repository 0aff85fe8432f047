#include "settings/HotkeyCodes.h"

using platform::FieldModifiers;
using platform::RegistrationModifiers;
using platform::Shortcut;

void ShortCutToHotKey(Shortcut HotKey, std::uint16_t& Key, RegistrationModifiers& Modifiers) {
    Key = platform::keyOf(HotKey);
    Modifiers = RegistrationModifiers::None;
    if (has(HotKey, Shortcut::Shift)) Modifiers = RegistrationModifiers::Shift;
    if (has(HotKey, Shortcut::Alt)) Modifiers = Modifiers | RegistrationModifiers::Alt;
    if (has(HotKey, Shortcut::Ctrl)) Modifiers = Modifiers | RegistrationModifiers::Ctrl;
}

FieldModifiers fieldModifiersOf(RegistrationModifiers modifiers) {
    FieldModifiers set = FieldModifiers::None;
    if (has(modifiers, RegistrationModifiers::Alt)) set = set | FieldModifiers::Alt;
    if (has(modifiers, RegistrationModifiers::Ctrl)) set = set | FieldModifiers::Ctrl;
    if (has(modifiers, RegistrationModifiers::Shift)) set = set | FieldModifiers::Shift;
    return set;
}
