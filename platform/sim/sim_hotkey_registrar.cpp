#include "platform/sim/sim_hotkey_registrar.h"

#include <algorithm>

namespace sim {
namespace {

// MOD_NOREPEAT only changes the repeat behaviour, not which combination it is.
constexpr std::int32_t NoRepeat = 0x4000;

}  // namespace

bool SimHotkeyRegistrar::same(Combination a, platform::RegistrationModifiers modifiers,
                              std::uint16_t key) {
    const auto flags = [](platform::RegistrationModifiers m) {
        return static_cast<std::int32_t>(m) & ~NoRepeat;
    };
    return flags(a.modifiers) == flags(modifiers) && a.key == key;
}

bool SimHotkeyRegistrar::taken(platform::RegistrationModifiers modifiers, std::uint16_t key) const {
    for (const Registration& r : registered_)
        if (same(Combination{r.modifiers, r.key}, modifiers, key)) return true;
    for (const Combination& c : elsewhere_)
        if (same(c, modifiers, key)) return true;
    return false;
}

bool SimHotkeyRegistrar::registerHotkey(int id, platform::RegistrationModifiers modifiers,
                                        std::uint16_t key) {
    const bool ok = !taken(modifiers, key);
    if (ok) registered_.push_back(Registration{id, modifiers, key});
    log_.push_back("register " + std::to_string(id) + " " +
                   std::to_string(static_cast<std::int32_t>(modifiers)) + " " +
                   std::to_string(key) + (ok ? " ok" : " refused"));
    return ok;
}

void SimHotkeyRegistrar::unregisterHotkey(int id) {
    log_.push_back("unregister " + std::to_string(id));
    auto it = std::find_if(
        registered_.begin(), registered_.end(), [id](const Registration& r) { return r.id == id; });
    if (it != registered_.end()) registered_.erase(it);
}

bool SimHotkeyRegistrar::press(platform::RegistrationModifiers modifiers, std::uint16_t key,
                               std::uint64_t handledAfterMs) {
    for (const Registration& r : registered_) {
        if (!same(Combination{r.modifiers, r.key}, modifiers, key)) continue;
        const int id = r.id;  // the handler may change the registrations
        if (onHotkey) onHotkey(id, handledAfterMs);
        return true;
    }
    return false;
}

void SimHotkeyRegistrar::holdElsewhere(platform::RegistrationModifiers modifiers,
                                       std::uint16_t key) {
    elsewhere_.push_back(Combination{modifiers, key});
}

bool SimHotkeyRegistrar::isRegistered(int id) const {
    return std::any_of(
        registered_.begin(), registered_.end(), [id](const Registration& r) { return r.id == id; });
}

}  // namespace sim
