#include "platform/sim/sim_keyboard_layout.h"

#include "platform/utf8.h"

namespace sim {
namespace {

using platform::RegistrationModifiers;

// Without Ctrl, on both layouts: the letters, the digits and their shifted symbols, and the keys
// that type a control character.
std::string base(std::uint16_t key, bool shift) {
    if (key >= 'A' && key <= 'Z') return {static_cast<char>(shift ? key : key - 'A' + 'a')};
    if (key >= '0' && key <= '9') return {shift ? ")!@#$%^&*("[key - '0'] : static_cast<char>(key)};
    switch (key) {
        case 0x08: return "\b";
        case 0x09: return "\t";
        case 0x0D: return "\r";
        case 0x1B: return "\x1b";
        case 0x20: return " ";
        default: return {};
    }
}

// With Ctrl and without Alt, on both layouts: a letter types its control character (Ctrl+A
// U+0001), Enter a line feed, and Backspace DEL (U+007F), which Windows' United States layout
// is known to type (not checked here; Wine's types a backspace).
std::string withCtrl(std::uint16_t key) {
    if (key >= 'A' && key <= 'Z') return {static_cast<char>(key - 'A' + 1)};
    switch (key) {
        case 0x08: return "\x7f";
        case 0x0D: return "\n";
        default: return {};
    }
}

// Polish (programmer's): the letters of AltGr, small and capital.
struct AltGrLetter {
    char key;
    char32_t small, capital;
};
constexpr AltGrLetter PolishLetters[] = {
    {'A', U'\u0105', U'\u0104'},
    {'C', U'\u0107', U'\u0106'},
    {'E', U'\u0119', U'\u0118'},
    {'L', U'\u0142', U'\u0141'},
    {'N', U'\u0144', U'\u0143'},
    {'O', U'\u00F3', U'\u00D3'},
    {'S', U'\u015B', U'\u015A'},
    {'X', U'\u017A', U'\u0179'},
    {'Z', U'\u017C', U'\u017B'},
};
constexpr char32_t Euro = U'\u20AC';  // AltGr+U

std::string altGr(std::uint16_t key, bool shift) {
    for (const AltGrLetter& letter : PolishLetters)
        if (letter.key == key) return platform::utf8(shift ? letter.capital : letter.small);
    if (key == 'U' && !shift) return platform::utf8(Euro);
    return {};
}

}  // namespace

std::string SimKeyboardLayout::typedText(RegistrationModifiers modifiers, std::uint16_t key) {
    asked_.push_back(std::to_string(static_cast<std::int32_t>(modifiers)) + " " +
                     std::to_string(key));
    const bool shift = has(modifiers, RegistrationModifiers::Shift);
    const bool ctrl = has(modifiers, RegistrationModifiers::Ctrl);
    const bool alt = has(modifiers, RegistrationModifiers::Alt);
    if (ctrl && alt) return layout_ == Layout::PolishProgrammers ? altGr(key, shift) : "";
    if (ctrl) return withCtrl(key);
    // Alt alone changes nothing in the translation: the system sends it as a menu key.
    return base(key, shift);
}

void SimKeyboardLayout::switchTo(Layout layout, bool inThisProgram) {
    layout_ = layout;
    if (inThisProgram && onLayoutChange) onLayoutChange();
}

}  // namespace sim
