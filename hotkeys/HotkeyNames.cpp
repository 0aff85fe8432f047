#include "hotkeys/HotkeyNames.h"

namespace {

// In upper-case hexadecimal digits, at least this many.
std::string hexadecimal(std::uint32_t value, std::size_t leastDigits) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint32_t rest = value; rest != 0 || text.size() < leastDigits; rest >>= 4)
        text.insert(text.begin(), digits[rest & 15]);
    return text;
}

std::string keyName(std::uint16_t key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return {static_cast<char>(key)};
    if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
    if (key >= 0x60 && key <= 0x69) return "Num " + std::to_string(key - 0x60);
    switch (key) {
        case 0x08: return "Backspace";
        case 0x09: return "Tab";
        case 0x0D: return "Enter";
        case 0x13: return "Pause";
        case 0x1B: return "Esc";
        case 0x20: return "Space";
        case 0x21: return "Page Up";
        case 0x22: return "Page Down";
        case 0x23: return "End";
        case 0x24: return "Home";
        case 0x25: return "Left";
        case 0x26: return "Up";
        case 0x27: return "Right";
        case 0x28: return "Down";
        case 0x2C: return "Print Screen";
        case 0x2D: return "Insert";
        case 0x2E: return "Delete";
        case 0x6A: return "Num *";
        case 0x6B: return "Num +";
        case 0x6D: return "Num -";
        case 0x6E: return "Num .";
        case 0x6F: return "Num /";
        default: break;
    }
    // Any other key by its code.
    return "key 0x" + hexadecimal(key, 2);
}

}  // namespace

std::string hotkeyName(std::uint16_t key, platform::RegistrationModifiers modifiers) {
    using platform::RegistrationModifiers;
    std::string name;
    if (has(modifiers, RegistrationModifiers::Ctrl)) name += "Ctrl+";
    if (has(modifiers, RegistrationModifiers::Shift)) name += "Shift+";
    if (has(modifiers, RegistrationModifiers::Alt)) name += "Alt+";
    return name + keyName(key);
}

std::string codePointName(char32_t codePoint) { return "U+" + hexadecimal(codePoint, 4); }
