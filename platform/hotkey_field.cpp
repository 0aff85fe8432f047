#include "platform/hotkey_field.h"

namespace platform {

HotkeyField::HotkeyField(std::string name, Control* parent)
    : Control(std::move(name), ControlKind::HotkeyField, parent) {}

std::uint16_t HotkeyField::value() const {
    std::uint16_t v = key_ & ShortcutKeyMask;
    if (modifiers_ & FieldShift) v |= ShortcutShift;
    if (modifiers_ & FieldCtrl) v |= ShortcutCtrl;
    if (modifiers_ & FieldAlt) v |= ShortcutAlt;
    return v;
}

void HotkeyField::setValue(std::uint16_t shortcut) {
    key_ = shortcut & ShortcutKeyMask;
    modifiers_ = 0;
    if (shortcut & ShortcutShift) modifiers_ |= FieldShift;
    if (shortcut & ShortcutCtrl) modifiers_ |= FieldCtrl;
    if (shortcut & ShortcutAlt) modifiers_ |= FieldAlt;
    notify(Property::Hotkey);
}

void HotkeyField::setModifiers(std::uint8_t fieldModifiers) {
    modifiers_ = fieldModifiers;
    if (fieldModifiers != 0) replacement_ = fieldModifiers;
    notify(Property::Hotkey);
}

void HotkeyField::setRules(std::uint8_t invalidCombinations, std::uint8_t replacementModifiers) {
    invalid_ = invalidCombinations;
    replacement_ = replacementModifiers;
    notify(Property::Hotkey);
}

std::uint8_t HotkeyField::combinationOf(std::uint8_t m) {
    const bool s = m & FieldShift, c = m & FieldCtrl, a = m & FieldAlt;
    if (s && c && a) return CombShiftCtrlAlt;
    if (s && c) return CombShiftCtrl;
    if (s && a) return CombShiftAlt;
    if (c && a) return CombCtrlAlt;
    if (s) return CombShift;
    if (c) return CombCtrl;
    if (a) return CombAlt;
    return CombNone;
}

void HotkeyField::userPress(std::uint16_t key, std::uint8_t fieldModifiers) {
    std::uint8_t m = fieldModifiers;
    if (invalid_ & combinationOf(m))
        m = static_cast<std::uint8_t>((m & FieldExtended) | replacement_);
    userSetHotkey(key, m);
}

void HotkeyField::userSetHotkey(std::uint16_t key, std::uint8_t fieldModifiers) {
    if (!showing() || !enabled()) return;
    key_ = key;
    modifiers_ = fieldModifiers;
    notify(Property::Hotkey);
    if (onChange) onChange();
}

}  // namespace platform
