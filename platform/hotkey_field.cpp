#include "platform/hotkey_field.h"

namespace platform {

HotkeyField::HotkeyField(std::string name, Control* parent)
    : Control(std::move(name), ControlKind::HotkeyField, parent) {}

Shortcut HotkeyField::value() const {
    auto v = static_cast<Shortcut>(key_ & ShortcutKeyMask);
    if (has(modifiers_, FieldModifiers::Shift)) v = v | Shortcut::Shift;
    if (has(modifiers_, FieldModifiers::Ctrl)) v = v | Shortcut::Ctrl;
    if (has(modifiers_, FieldModifiers::Alt)) v = v | Shortcut::Alt;
    return v;
}

void HotkeyField::setValue(Shortcut shortcut) {
    key_ = keyOf(shortcut);
    modifiers_ = FieldModifiers::None;
    if (has(shortcut, Shortcut::Shift)) modifiers_ = modifiers_ | FieldModifiers::Shift;
    if (has(shortcut, Shortcut::Ctrl)) modifiers_ = modifiers_ | FieldModifiers::Ctrl;
    if (has(shortcut, Shortcut::Alt)) modifiers_ = modifiers_ | FieldModifiers::Alt;
    notify(Property::Hotkey);
}

void HotkeyField::setModifiers(FieldModifiers modifiers) {
    modifiers_ = modifiers;
    if (modifiers != FieldModifiers::None) replacement_ = modifiers;
    notify(Property::Hotkey);
}

void HotkeyField::setRules(std::uint8_t invalidCombinations, FieldModifiers replacementModifiers) {
    invalid_ = invalidCombinations;
    replacement_ = replacementModifiers;
    notify(Property::Hotkey);
}

std::uint8_t HotkeyField::combinationOf(FieldModifiers m) {
    const bool s = has(m, FieldModifiers::Shift), c = has(m, FieldModifiers::Ctrl),
               a = has(m, FieldModifiers::Alt);
    if (s && c && a) return CombShiftCtrlAlt;
    if (s && c) return CombShiftCtrl;
    if (s && a) return CombShiftAlt;
    if (c && a) return CombCtrlAlt;
    if (s) return CombShift;
    if (c) return CombCtrl;
    if (a) return CombAlt;
    return CombNone;
}

void HotkeyField::userPress(std::uint16_t key, FieldModifiers modifiers) {
    FieldModifiers m = modifiers;
    if (invalid_ & combinationOf(m)) m = (m & FieldModifiers::Extended) | replacement_;
    userSetHotkey(key, m);
}

void HotkeyField::userSetHotkey(std::uint16_t key, FieldModifiers modifiers) {
    if (!showing() || !enabled()) return;
    key_ = key;
    modifiers_ = modifiers;
    notify(Property::Hotkey);
    if (onChange) onChange();
}

}  // namespace platform
