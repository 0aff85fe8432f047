#include "platform/win32/services/win32_hotkey_registrar.h"

namespace win32 {

Win32HotkeyRegistrar::Win32HotkeyRegistrar(MainWindow& mainWindow) : mainWindow_(mainWindow) {
    mainWindow_.addHandler(*this);
}

bool Win32HotkeyRegistrar::registerHotkey(int id, platform::RegistrationModifiers modifiers,
                                          std::uint16_t key) {
    HWND window = mainWindow_.handle();
    if (!window) return false;
    // Without MOD_NOREPEAT a held combination repeats, and each repeat would step the show.
    return RegisterHotKey(window, id, static_cast<UINT>(modifiers) | MOD_NOREPEAT, key) != FALSE;
}

void Win32HotkeyRegistrar::unregisterHotkey(int id) {
    if (HWND window = mainWindow_.handle()) UnregisterHotKey(window, id);
}

bool Win32HotkeyRegistrar::handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_HOTKEY) return false;
    // The message time is the tick count when the combination was pressed; the difference is
    // taken in 32 bits, as both wrap alike.
    const DWORD age = GetTickCount() - static_cast<DWORD>(GetMessageTime());
    if (onHotkey) onHotkey(static_cast<int>(wParam), age);
    result = 0;
    return true;
}

}  // namespace win32
