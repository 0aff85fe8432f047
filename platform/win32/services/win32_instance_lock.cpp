#include "platform/win32/services/win32_instance_lock.h"

#include "platform/errors.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/main_window.h"
#include "platform/win32/services/integrity.h"
#include "platform/win32/system_error.h"

namespace win32 {

namespace {
constexpr DWORD windowWaitMs = 3000;
constexpr DWORD windowPollMs = 50;

// The windows of the main window's class that carry the program's mark.
std::vector<HWND> markedWindows() {
    std::vector<HWND> windows;
    for (HWND window = FindWindowExW(nullptr, nullptr, names::mainWindowClass, nullptr); window;
         window = FindWindowExW(nullptr, window, names::mainWindowClass, nullptr))
        if (isMainWindowOfTheProgram(window)) windows.push_back(window);
    return windows;
}
}  // namespace

UINT showInstanceMessage() { return RegisterWindowMessageW(names::showInstanceMessage); }

Win32InstanceLock::Win32InstanceLock(const wchar_t* name) : name_(name) {}

platform::InstanceLockAnswer Win32InstanceLock::claim() {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name_);
    const DWORD error = GetLastError();
    mutex_.reset(mutex);
    if (mutex_)
        return error == ERROR_ALREADY_EXISTS ? platform::InstanceLockAnswer::AlreadyExists
                                             : platform::InstanceLockAnswer::Created;
    return error == ERROR_ACCESS_DENIED ? platform::InstanceLockAnswer::AccessDenied
                                        : platform::InstanceLockAnswer::Failed;
}

std::vector<HWND> Win32InstanceLock::runningCopyWindows() {
    for (DWORD waited = 0;; waited += windowPollMs) {
        std::vector<HWND> windows = markedWindows();
        if (!windows.empty() || waitedInVain_) return windows;
        if (waited >= windowWaitMs) {
            waitedInVain_ = true;
            return windows;
        }
        Sleep(windowPollMs);
    }
}

// The window's process is the copy's; its token is read, and the window is sent nothing.
platform::Integrity Win32InstanceLock::runningCopyIntegrity() {
    const std::vector<HWND> windows = runningCopyWindows();
    return windows.empty() ? platform::Integrity::Same : integrityOf(windows.front());
}

void Win32InstanceLock::showRunningCopy() {
    const UINT message = showInstanceMessage();
    if (!message) throw platform::Error(lastErrorText("RegisterWindowMessageW"));
    const std::vector<HWND> windows = runningCopyWindows();
    if (windows.empty()) throw platform::Error("no window of the running copy was found");
    bool taken = false;
    DWORD refusal = 0;
    for (HWND window : windows) {
        // This start has the user's foreground; the copy may take it when it comes back.
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        AllowSetForegroundWindow(process);
        // A copy of higher integrity takes it only through its message filter; the system
        // fails the post with ERROR_ACCESS_DENIED otherwise.
        if (PostMessageW(window, message, 0, 0))
            taken = true;
        else
            refusal = GetLastError();
    }
    if (taken) return;
    SetLastError(refusal);
    throw platform::Error(lastErrorText("Asking the running copy to come back (PostMessageW)"));
}

}  // namespace win32
