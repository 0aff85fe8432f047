#include "platform/win32/services/win32_keyboard_layout.h"

#include <algorithm>
#include <iterator>

#include "platform/win32/text.h"

namespace win32 {
namespace {

// ToUnicodeEx changes no keyboard state: no dead key is left waiting (Windows 10 1607 and later;
// older systems ignore the flag).
constexpr UINT KeepKeyboardState = 0x4;

HKL layoutInUse() {
    HWND foreground = GetForegroundWindow();
    const DWORD thread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    HKL layout = GetKeyboardLayout(thread);
    return layout ? layout : GetKeyboardLayout(0);
}

struct Translation {
    int result = 0;  // ToUnicodeEx's: below 0 for a dead key
    wchar_t text[16] = {};
};

Translation translate(UINT key, const BYTE* state, HKL layout) {
    Translation t;
    const UINT scanCode = MapVirtualKeyExW(key, MAPVK_VK_TO_VSC, layout);
    t.result = ToUnicodeEx(key,
                           scanCode,
                           state,
                           t.text,
                           static_cast<int>(std::size(t.text)),
                           KeepKeyboardState,
                           layout);
    return t;
}

}  // namespace

Win32KeyboardLayout::Win32KeyboardLayout(MainWindow& mainWindow) { mainWindow.addHandler(*this); }

std::string Win32KeyboardLayout::typedText(platform::RegistrationModifiers modifiers,
                                           std::uint16_t key) {
    using platform::RegistrationModifiers;
    if (key == 0 || key > 0xFF) return {};
    const HKL layout = layoutInUse();
    // Only the generic keys count for the translation; a layout whose right Alt is AltGr reads
    // Ctrl and Alt together as AltGr.
    BYTE state[256] = {};
    if (has(modifiers, RegistrationModifiers::Shift)) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
    if (has(modifiers, RegistrationModifiers::Ctrl)) state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
    if (has(modifiers, RegistrationModifiers::Alt)) state[VK_MENU] = state[VK_LMENU] = 0x80;
    const Translation typed = translate(key, state, layout);
    if (typed.result >= 0) {
        const auto length = std::min<std::size_t>(typed.result, std::size(typed.text));
        return narrow(typed.text, length);
    }
    // A dead key, whose accent by itself is in the buffer. A system that kept it in the keyboard
    // state anyway gives it to the next key: a space takes it, as typing one would.
    const BYTE nothingHeld[256] = {};
    translate(VK_SPACE, nothingHeld, layout);
    return narrow(typed.text, 1);
}

bool Win32KeyboardLayout::handleMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message == WM_INPUTLANGCHANGE && onLayoutChange) onLayoutChange();
    return false;
}

}  // namespace win32
