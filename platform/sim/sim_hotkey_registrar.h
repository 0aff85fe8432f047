#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hotkey_registrar.h"

namespace sim {

// System-wide hotkeys and a keyboard to press them. As on Windows, a combination is held by
// one registration only, and registering an identifier again keeps the old registration too.
class SimHotkeyRegistrar : public platform::HotkeyRegistrar {
public:
    struct Registration {
        int id;
        platform::RegistrationModifiers modifiers;
        std::uint16_t key;
    };

    bool registerHotkey(int id, platform::RegistrationModifiers modifiers,
                        std::uint16_t key) override;
    // Removes the oldest registration of the identifier; nothing if there is none.
    void unregisterHotkey(int id) override;

    // The user presses a combination: true if a registration holds it; its id goes to onHotkey,
    // handled this long after the press.
    bool press(platform::RegistrationModifiers modifiers, std::uint16_t key,
               std::uint64_t handledAfterMs = 0);
    // Another program holds the combination.
    void holdElsewhere(platform::RegistrationModifiers modifiers, std::uint16_t key);

    const std::vector<Registration>& registered() const { return registered_; }
    bool isRegistered(int id) const;
    // "register <id> <modifiers> <key> ok|refused", "unregister <id>".
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    struct Combination {
        platform::RegistrationModifiers modifiers;
        std::uint16_t key;
    };
    static bool same(Combination a, platform::RegistrationModifiers modifiers, std::uint16_t key);
    bool taken(platform::RegistrationModifiers modifiers, std::uint16_t key) const;

    std::vector<Registration> registered_;
    std::vector<Combination> elsewhere_;
    std::vector<std::string> log_;
};

}  // namespace sim
