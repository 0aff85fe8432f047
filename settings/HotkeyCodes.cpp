#include "settings/HotkeyCodes.h"

#include "app/Unit1.h"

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

// The stored key and modifiers back into a field: the key as a shortcut value, then the modifier
// set. Shift is brought back too, so a combination saved from a field that accepts Shift comes
// back as it was saved.
void TForm1::setFieldHotkey(platform::HotkeyField& field, std::uint16_t key,
                            RegistrationModifiers modifiers) {
    field.setValue(Shortcut{key});
    field.setModifiers(fieldModifiersOf(modifiers));
}
