#include "settings/HotkeyCodes.h"

#include "app/Unit1.h"
#include "platform/hotkey_field.h"

void ShortCutToHotKey(std::uint16_t HotKey, std::uint16_t& Key, std::int32_t& Modifiers) {
    Key = HotKey & platform::ShortcutKeyMask;
    Modifiers = 0;
    if (HotKey & platform::ShortcutShift) Modifiers = ModShift;
    if (HotKey & platform::ShortcutAlt) Modifiers += ModAlt;
    if (HotKey & platform::ShortcutCtrl) Modifiers += ModCtrl;
}

std::uint8_t fieldModifiersOf(std::int32_t modifiers) {
    std::uint8_t set = 0;
    if (modifiers & ModAlt) set |= platform::FieldAlt;
    if (modifiers & ModCtrl) set |= platform::FieldCtrl;
    if (modifiers & ModShift) set |= platform::FieldShift;
    return set;
}

// The stored key and modifiers back into a field. Shift is brought back too, so a combination
// saved from a field that accepts Shift comes back as it was saved.
void TForm1::setFieldHotkey(platform::HotkeyField& field, std::uint16_t key,
                            std::int32_t modifiers) {
    field.setValue(key);
    field.setModifiers(fieldModifiersOf(modifiers));
}
