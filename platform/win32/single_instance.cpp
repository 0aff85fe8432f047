#include "platform/win32/single_instance.h"

#include "platform/win32/fixed_names.h"

namespace win32 {

namespace {
constexpr DWORD windowWaitMs = 3000;
constexpr DWORD windowPollMs = 50;
}  // namespace

UINT showInstanceMessage() { return RegisterWindowMessageW(names::showInstanceMessage); }

SingleInstance::SingleInstance() : mutex_(CreateMutexW(nullptr, FALSE, names::instanceMutex)) {
    // Without a mutex there is no telling; running beats refusing to run.
    first_ = !(mutex_ && GetLastError() == ERROR_ALREADY_EXISTS);
}

bool SingleInstance::showRunningInstance() const {
    const UINT message = showInstanceMessage();
    if (!message) return false;
    AllowSetForegroundWindow(ASFW_ANY);
    for (DWORD waited = 0;; waited += windowPollMs) {
        // Other programs may have windows of that class too; the message means nothing to them.
        bool found = false;
        for (HWND window = FindWindowExW(nullptr, nullptr, names::mainWindowClass, nullptr); window;
             window = FindWindowExW(nullptr, window, names::mainWindowClass, nullptr)) {
            PostMessageW(window, message, 0, 0);
            found = true;
        }
        if (found || waited >= windowWaitMs) return found;
        Sleep(windowPollMs);
    }
}

}  // namespace win32
