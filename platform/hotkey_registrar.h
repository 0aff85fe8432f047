#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// System-wide hotkeys registered on the main window. Modifier flags: Alt 1, Ctrl 2, Shift 4.
class HotkeyRegistrar {
public:
    virtual ~HotkeyRegistrar() = default;
    // False when the system refuses the combination (another program may hold it).
    virtual bool registerHotkey(int id, std::int32_t modifiers, std::uint16_t key) = 0;
    virtual void unregisterHotkey(int id) = 0;
    // Set by the controller: the hotkey message with its identifier.
    std::function<void(int id)> onHotkey;
};

}  // namespace platform
