#pragma once
#include "platform/hotkey_registrar.h"
#include "platform/win32/main_window.h"

namespace win32 {

// System-wide hotkeys registered on the main window; WM_HOTKEY goes to onHotkey.
class Win32HotkeyRegistrar final : public platform::HotkeyRegistrar, public MessageHandler {
public:
    explicit Win32HotkeyRegistrar(MainWindow& mainWindow);

    // False as well while the main window does not exist yet.
    bool registerHotkey(int id, platform::RegistrationModifiers modifiers,
                        std::uint16_t key) override;
    void unregisterHotkey(int id) override;

    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    MainWindow& mainWindow_;
};

}  // namespace win32
