#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// Modifier flags of a system-wide hotkey, numbered as the system's registration takes them. The
// settings file stores them as a plain integer, so any 32-bit value may arrive here.
enum class RegistrationModifiers : std::int32_t {
    None = 0,
    Alt = 1,
    Ctrl = 2,
    Shift = 4,
    Windows = 8
};

constexpr RegistrationModifiers operator|(RegistrationModifiers a, RegistrationModifiers b) {
    return static_cast<RegistrationModifiers>(static_cast<std::int32_t>(a) |
                                              static_cast<std::int32_t>(b));
}
constexpr bool has(RegistrationModifiers set, RegistrationModifiers flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

// System-wide hotkeys registered on the main window. A combination held down gives one
// message, not one per key repeat.
class HotkeyRegistrar {
public:
    virtual ~HotkeyRegistrar() = default;
    // False when the system refuses the combination (another program may hold it).
    virtual bool registerHotkey(int id, RegistrationModifiers modifiers, std::uint16_t key) = 0;
    virtual void unregisterHotkey(int id) = 0;
    // Set by the controller: the hotkey message with its identifier, and how long ago the
    // combination was pressed (a message waits while the thread is busy elsewhere).
    std::function<void(int id, std::uint64_t ageMs)> onHotkey;
};

}  // namespace platform
