#include "hotkeys/HotkeyPair.h"

#include "hotkeys/HotkeyNames.h"

namespace {
constexpr std::uint64_t LatePressMs = 1000;
}  // namespace

HotkeyPair::Taken HotkeyPair::registerBoth(const Hotkey& next, const Hotkey& previous) {
    Taken taken;
    taken.next =
        registrar_.registerHotkey(static_cast<int>(HotkeyId::Next), next.modifiers, next.key);
    taken.previous = registrar_.registerHotkey(
        static_cast<int>(HotkeyId::Previous), previous.modifiers, previous.key);
    return taken;
}

void HotkeyPair::unregisterBoth() {
    registrar_.unregisterHotkey(static_cast<int>(HotkeyId::Next));
    registrar_.unregisterHotkey(static_cast<int>(HotkeyId::Previous));
}

const char* HotkeyPair::toggleCaption(Taken taken) {
    if (taken.next && taken.previous) return AllActive;
    return taken.any() ? OneActive : NoneActive;
}

std::string HotkeyPair::refusal(Taken taken, const Hotkey& next, const Hotkey& previous) {
    if (taken.next && taken.previous) return {};
    if (!taken.any())
        return "Unable to register the hotkeys " + hotkeyName(next.key, next.modifiers) + " and " +
               hotkeyName(previous.key, previous.modifiers) + "; another program may be using them";
    const Hotkey& refused = taken.next ? previous : next;
    return "Unable to register the hotkey " + hotkeyName(refused.key, refused.modifiers) +
           "; another program may be using it";
}

bool HotkeyPair::inTime(std::uint64_t ageMs) { return ageMs <= LatePressMs; }
