#pragma once
#include "platform/keyboard_layout.h"
#include "platform/win32/main_window.h"

namespace win32 {

// The keyboard layout of the foreground window's thread (GetKeyboardLayout), asked through
// ToUnicodeEx with a keyboard state of its own; WM_INPUTLANGCHANGE to the main window goes to
// onLayoutChange.
class Win32KeyboardLayout final : public platform::KeyboardLayout, public MessageHandler {
public:
    explicit Win32KeyboardLayout(MainWindow& mainWindow);

    std::string typedText(platform::RegistrationModifiers modifiers, std::uint16_t key) override;

    // Heard and passed on: the default handling hands the message to the child windows.
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace win32
