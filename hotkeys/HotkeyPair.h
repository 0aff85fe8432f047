#pragma once
#include <cstdint>
#include <string>

#include "platform/hotkey_registrar.h"

// The identifiers the two hotkeys are registered under, on the main window.
enum class HotkeyId { Next = 1, Previous = 2 };

// A combination as the system's registration and the settings file take it.
struct Hotkey {
    std::uint16_t key = 0;
    platform::RegistrationModifiers modifiers = platform::RegistrationModifiers::None;
};

// The two system-wide hotkeys: their registration, what the toggle says about it, and the text
// that tells the user which combination the system refused.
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

    explicit HotkeyPair(platform::HotkeyRegistrar& registrar) : registrar_(registrar) {}

    // Registers next, then previous. The results are returned, not raised: the toggle and Save
    // go on either way.
    Taken registerBoth(const Hotkey& next, const Hotkey& previous);
    void unregisterBoth();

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
};
