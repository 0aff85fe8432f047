#include "hotkeys/HotkeyPair.h"

#include "hotkeys/HotkeyNames.h"
#include "platform/utf8.h"

namespace {

constexpr std::uint64_t LatePressMs = 1000;

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters the combination types, without the control characters (Ctrl+A's U+0001,
// Enter's carriage return), which are commands, not text.
std::string printable(const std::string& typed) {
    std::string text;
    for (const char32_t c : platform::codePoints(typed))
        if (!isControlCharacter(c)) text += platform::utf8(c);
    return text;
}

// The settings file may hold any flags, the Windows key's too.
bool canType(platform::RegistrationModifiers modifiers) {
    using platform::RegistrationModifiers;
    if (has(modifiers, RegistrationModifiers::Windows)) return false;
    return !has(modifiers, RegistrationModifiers::Alt) ||
           has(modifiers, RegistrationModifiers::Ctrl);
}

std::string nameOf(const Hotkey& hotkey) { return hotkeyName(hotkey.key, hotkey.modifiers); }

}  // namespace

HotkeyPair::Taken HotkeyPair::registerBoth(const Hotkey& next, const Hotkey& previous) {
    Taken taken;
    taken.next =
        registrar_.registerHotkey(static_cast<int>(HotkeyId::Next), next.modifiers, next.key);
    taken.previous = registrar_.registerHotkey(
        static_cast<int>(HotkeyId::Previous), previous.modifiers, previous.key);
    held_.clear();
    if (taken.next) held_.push_back(next);
    if (taken.previous) held_.push_back(previous);
    return taken;
}

void HotkeyPair::unregisterBoth() {
    registrar_.unregisterHotkey(static_cast<int>(HotkeyId::Next));
    registrar_.unregisterHotkey(static_cast<int>(HotkeyId::Previous));
    held_.clear();
}

std::vector<TypingHotkey> HotkeyPair::typingHotkeys() const {
    std::vector<TypingHotkey> typing;
    for (const Hotkey& hotkey : held_) {
        if (!canType(hotkey.modifiers)) continue;
        std::string text = printable(keyboard_.typedText(hotkey.modifiers, hotkey.key));
        if (!text.empty()) typing.push_back({hotkey, std::move(text)});
    }
    return typing;
}

std::string HotkeyPair::typingNote(const std::vector<TypingHotkey>& typing) {
    if (typing.empty()) return {};
    std::string note = nameOf(typing[0].hotkey) + " also types \"" + typing[0].text + "\"";
    for (std::size_t i = 1; i < typing.size(); ++i)
        note += " and " + nameOf(typing[i].hotkey) + " \"" + typing[i].text + "\"";
    return note + " on this keyboard.";
}

std::string HotkeyPair::typingTrace(const TypingHotkey& typing) {
    std::string codes;
    for (const char32_t c : platform::codePoints(typing.text))
        codes += (codes.empty() ? "" : " ") + codePointName(c);
    return "The hotkey " + nameOf(typing.hotkey) + " also types \"" + typing.text + "\" (" + codes +
           ") on the keyboard layout in use: while it is registered, no program gets that from "
           "the keyboard";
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
