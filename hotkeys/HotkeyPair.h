#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hotkey_registrar.h"
#include "platform/keyboard_layout.h"

// The identifiers the two hotkeys are registered under, on the main window.
enum class HotkeyId { Next = 1, Previous = 2 };

// A combination as the system's registration and the settings file take it.
struct Hotkey {
    std::uint16_t key = 0;
    platform::RegistrationModifiers modifiers = platform::RegistrationModifiers::None;
};

// A registered combination that also types a character on the keyboard layout in use: while
// the program holds it, no program gets that character from the keyboard.
struct TypingHotkey {
    Hotkey hotkey;
    std::string text;  // what it types, UTF-8, control characters left out
};

// The two system-wide hotkeys: their registration, what the toggle says about it, the text that
// tells the user which combination the system refused, and which of them take a character away
// from the keyboard layout in use (Windows reads Ctrl+Alt as AltGr).
class HotkeyPair {
public:
    // What the system took when both were registered.
    struct Taken {
        bool next = false;
        bool previous = false;
        bool any() const { return next || previous; }
    };

    static constexpr const char* AllActive = "Hotkeys are active";
    static constexpr const char* OneActive = "One hotkey is active";
    static constexpr const char* NoneActive = "Hotkeys not active";

    HotkeyPair(platform::HotkeyRegistrar& registrar, platform::KeyboardLayout& keyboard)
        : registrar_(registrar), keyboard_(keyboard) {}

    // Registers next, then previous. The results are returned, not raised: the toggle and Save
    // go on either way.
    Taken registerBoth(const Hotkey& next, const Hotkey& previous);
    void unregisterBoth();

    // The combinations registered now that also type a character on the layout in use, next
    // first. Alt without Ctrl makes a menu key and the Windows key one of the shell's: neither
    // types, so the layout is not asked about those.
    std::vector<TypingHotkey> typingHotkeys() const;
    // The note beside the hotkeys, e.g. "Ctrl+Alt+N also types "ń" on this keyboard."; empty
    // when none types a character.
    static std::string typingNote(const std::vector<TypingHotkey>& typing);
    // The trace's line for one of them, with the character's code points.
    static std::string typingTrace(const TypingHotkey& typing);

    // The toggle's caption once it switched them on: only what the system took.
    static const char* toggleCaption(Taken taken);
    // Names what the system refused, so the user knows which key will not arrive; empty when
    // both were taken.
    static std::string refusal(Taken taken, const Hotkey& next, const Hotkey& previous);
    // Whether a press handled this long after it was made still steps the show: one that waited
    // longer (the thread waited for PowerPoint meanwhile) is dropped, as a slide that moves
    // seconds later would surprise everyone.
    static bool inTime(std::uint64_t ageMs);

private:
    platform::HotkeyRegistrar& registrar_;
    platform::KeyboardLayout& keyboard_;
    std::vector<Hotkey> held_;  // what the system took at the last registerBoth
};
