#include "platform/win32/application.h"

#include "platform/win32/text.h"

namespace win32 {

void Win32Application::messageBox(const std::string& text, unsigned int icon) {
    // Without an owner the box must still block the whole thread's windows. The system puts
    // the box in the middle of the screen.
    HWND owner = mainWindow_.handle();
    const UINT modality = owner ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, widen(text).c_str(), widen(title_).c_str(), MB_OK | modality | icon);
}

void Win32Application::showMessage(const std::string& text) { messageBox(text, 0); }

void Win32Application::showError(const std::string& text) { messageBox(text, MB_ICONERROR); }

void Win32Application::terminate() {
    if (terminated_) return;
    terminated_ = true;
    PostQuitMessage(0);
}

}  // namespace win32
