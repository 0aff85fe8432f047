#pragma once
#include <cstdint>

#include "platform/controls.h"

namespace platform {

// Modifier set of a hotkey-entry field.
enum FieldModifier : std::uint8_t {
    FieldShift = 1,
    FieldCtrl = 2,
    FieldAlt = 4,
    FieldExtended = 8,
};

// Combinations a hotkey-entry field can refuse, as the common control numbers them.
enum Combination : std::uint8_t {
    CombNone = 0x01,
    CombShift = 0x02,
    CombCtrl = 0x04,
    CombAlt = 0x08,
    CombShiftCtrl = 0x10,
    CombShiftAlt = 0x20,
    CombCtrlAlt = 0x40,
    CombShiftCtrlAlt = 0x80,
};

// Shortcut value bits: the key code in the low 13 bits.
constexpr std::uint16_t ShortcutKeyMask = 0x1FFF;
constexpr std::uint16_t ShortcutShift = 0x2000;
constexpr std::uint16_t ShortcutCtrl = 0x4000;
constexpr std::uint16_t ShortcutAlt = 0x8000;

// A hotkey-entry field: a key and a modifier set, with rules for what the user may enter.
class HotkeyField : public Control {
public:
    HotkeyField(std::string name, Control* parent);

    // The shortcut value; the extended-key flag is not part of it.
    std::uint16_t value() const;
    // Sets key and modifiers from a shortcut value; the extended flag is cleared.
    void setValue(std::uint16_t shortcut);

    std::uint16_t key() const { return key_; }
    std::uint8_t modifiers() const { return modifiers_; }
    // Sets the shown modifier set; a non-empty set also becomes the replacement set.
    void setModifiers(std::uint8_t fieldModifiers);

    std::uint8_t invalidCombinations() const { return invalid_; }
    std::uint8_t replacementModifiers() const { return replacement_; }
    void setRules(std::uint8_t invalidCombinations, std::uint8_t replacementModifiers);

    // The user pressed a combination: a refused one takes the replacement modifiers.
    // Fires onChange.
    void userPress(std::uint16_t key, std::uint8_t fieldModifiers);
    // The backend's control already applied the rules and reports what it holds now.
    void userSetHotkey(std::uint16_t key, std::uint8_t fieldModifiers);

    static std::uint8_t combinationOf(std::uint8_t fieldModifiers);

private:
    std::uint16_t key_ = 0;
    std::uint8_t modifiers_ = 0;
    std::uint8_t invalid_ = 0;
    std::uint8_t replacement_ = 0;
};

}  // namespace platform
