#pragma once
#include <cstdint>

#include "platform/controls.h"

namespace platform {

// The modifier set a hotkey-entry field shows next to its key, numbered as the common control
// numbers it.
enum class FieldModifiers : std::uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4, Extended = 8 };

constexpr FieldModifiers operator|(FieldModifiers a, FieldModifiers b) {
    return static_cast<FieldModifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr FieldModifiers operator&(FieldModifiers a, FieldModifiers b) {
    return static_cast<FieldModifiers>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool has(FieldModifiers set, FieldModifiers flag) { return (set & flag) == flag; }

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

// The value a hotkey-entry field reports: the key code in the low 13 bits, and a bit each for
// Shift, Ctrl and Alt.
enum class Shortcut : std::uint16_t { Shift = 0x2000, Ctrl = 0x4000, Alt = 0x8000 };
constexpr std::uint16_t ShortcutKeyMask = 0x1FFF;

constexpr Shortcut operator|(Shortcut a, Shortcut b) {
    return static_cast<Shortcut>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr bool has(Shortcut value, Shortcut flag) {
    return (static_cast<std::uint16_t>(value) & static_cast<std::uint16_t>(flag)) ==
           static_cast<std::uint16_t>(flag);
}
constexpr std::uint16_t keyOf(Shortcut value) {
    return static_cast<std::uint16_t>(value) & ShortcutKeyMask;
}

// A hotkey-entry field: a key and a modifier set, with rules for what the user may enter.
class HotkeyField : public Control {
public:
    HotkeyField(std::string name, Control* parent);

    // The shortcut value; the extended-key flag is not part of it.
    Shortcut value() const;
    // Sets key and modifiers from a shortcut value; the extended flag is cleared.
    void setValue(Shortcut shortcut);

    std::uint16_t key() const { return key_; }
    FieldModifiers modifiers() const { return modifiers_; }
    // Sets the shown modifier set; a non-empty set also becomes the replacement set.
    void setModifiers(FieldModifiers modifiers);

    std::uint8_t invalidCombinations() const { return invalid_; }
    FieldModifiers replacementModifiers() const { return replacement_; }
    void setRules(std::uint8_t invalidCombinations, FieldModifiers replacementModifiers);

    // The user pressed a combination: a refused one takes the replacement modifiers.
    // Fires onChange.
    void userPress(std::uint16_t key, FieldModifiers modifiers);
    // The backend's control already applied the rules and reports what it holds now.
    void userSetHotkey(std::uint16_t key, FieldModifiers modifiers);

    static std::uint8_t combinationOf(FieldModifiers modifiers);

private:
    std::uint16_t key_ = 0;
    FieldModifiers modifiers_ = FieldModifiers::None;
    std::uint8_t invalid_ = 0;
    FieldModifiers replacement_ = FieldModifiers::None;
};

}  // namespace platform
