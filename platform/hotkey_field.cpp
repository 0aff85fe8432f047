#include "platform/hotkey_field.h"

namespace platform {

HotKeyField::HotKeyField(std::string name, Control* parent)
    : Control(std::move(name), ControlKind::HotKeyField, parent) {}

std::uint16_t HotKeyField::value() const {
    std::uint16_t v = key_ & ShortcutKeyMask;
    if (modifiers_ & FieldShift) v |= ShortcutShift;
    if (modifiers_ & FieldCtrl) v |= ShortcutCtrl;
    if (modifiers_ & FieldAlt) v |= ShortcutAlt;
    return v;
}

void HotKeyField::setValue(std::uint16_t shortcut) {
    key_ = shortcut & ShortcutKeyMask;
    modifiers_ = 0;
    if (shortcut & ShortcutShift) modifiers_ |= FieldShift;
    if (shortcut & ShortcutCtrl) modifiers_ |= FieldCtrl;
    if (shortcut & ShortcutAlt) modifiers_ |= FieldAlt;
    notify(Property::HotKey);
}

void HotKeyField::setModifiers(std::uint8_t fieldModifiers) {
    modifiers_ = fieldModifiers;
    if (fieldModifiers != 0) replacement_ = fieldModifiers;
    notify(Property::HotKey);
}

void HotKeyField::setRules(std::uint8_t invalidCombinations, std::uint8_t replacementModifiers) {
    invalid_ = invalidCombinations;
    replacement_ = replacementModifiers;
    notify(Property::HotKey);
}

std::uint8_t HotKeyField::combinationOf(std::uint8_t m) {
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

void HotKeyField::userPress(std::uint16_t key, std::uint8_t fieldModifiers) {
    std::uint8_t m = fieldModifiers;
    if (invalid_ & combinationOf(m))
        m = static_cast<std::uint8_t>((m & FieldExtended) | replacement_);
    userSetHotKey(key, m);
}

void HotKeyField::userSetHotKey(std::uint16_t key, std::uint8_t fieldModifiers) {
    if (!showing() || !enabled()) return;
    key_ = key;
    modifiers_ = fieldModifiers;
    notify(Property::HotKey);
    if (onChange) onChange();
}

}  // namespace platform
