#include "platform/win32/services/single_instance.h"

#include "platform/errors.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/system_error.h"

namespace win32 {

namespace {
constexpr DWORD windowWaitMs = 3000;
constexpr DWORD windowPollMs = 50;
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

void Win32InstanceLock::showRunningCopy() {
    const UINT message = showInstanceMessage();
    if (!message) throw platform::Error(lastErrorText("RegisterWindowMessageW"));
    for (DWORD waited = 0;; waited += windowPollMs) {
        bool found = false, taken = false;
        DWORD refusal = 0;
        for (HWND window = FindWindowExW(nullptr, nullptr, names::mainWindowClass, nullptr); window;
             window = FindWindowExW(nullptr, window, names::mainWindowClass, nullptr)) {
            found = true;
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
        if (found) {
            SetLastError(refusal);
            throw platform::Error(
                lastErrorText("Asking the running copy to come back (PostMessageW)"));
        }
        if (waited >= windowWaitMs)
            throw platform::Error("no window of the running copy was found");
        Sleep(windowPollMs);
    }
}

}  // namespace win32
