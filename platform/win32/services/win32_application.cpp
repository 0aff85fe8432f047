#include "platform/win32/services/win32_application.h"

#include "platform/win32/services/win32_instance_lock.h"
#include "platform/win32/text.h"

namespace win32 {

Win32Application::Win32Application(MainWindow& mainWindow)
    : mainWindow_(mainWindow), showRequest_(showInstanceMessage()) {
    mainWindow.addHandler(*this);
}

void Win32Application::messageBox(const std::string& text, unsigned int icon) {
    // Without an owner the box must still block the whole thread's windows. The system puts
    // the box in the middle of the screen.
    HWND owner = mainWindow_.handle();
    const UINT modality = owner ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, widen(text).c_str(), widen(title_).c_str(), MB_OK | modality | icon);
}

void Win32Application::showMessage(const std::string& text) { messageBox(text, 0); }

void Win32Application::showError(const std::string& text) { messageBox(text, MB_ICONERROR); }

bool Win32Application::handleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != showRequest_ || showRequest_ == 0) return false;
    if (onShowRequest) onShowRequest();
    result = 0;
    return true;
}

void Win32Application::terminate() {
    if (terminated_) return;
    terminated_ = true;
    PostQuitMessage(0);
}

}  // namespace win32
