#pragma once
#include <vector>

#include <windows.h>

#include "platform/instance_lock.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/handles.h"

namespace win32 {

// The message a later start of the program posts to the running one's main window: come back
// to the screen (out of the tray if it is there).
UINT showInstanceMessage();

// One running copy per user session, so that two never fight over the windows they size or the
// hotkeys: a named mutex, made first thing at start-up and held by the first copy until it
// ends. A copy run as administrator makes it with the elevated token's default security, which
// a start that is not elevated may not open (CreateMutexW fails with ERROR_ACCESS_DENIED). The
// running copy is known by its main window: of the main window's class, and marked as the
// program's (isMainWindowOfTheProgram); another program's window of that class is left alone.
class Win32InstanceLock final : public platform::InstanceLock {
public:
    explicit Win32InstanceLock(const wchar_t* name = names::instanceMutex);
    Win32InstanceLock(const Win32InstanceLock&) = delete;
    Win32InstanceLock& operator=(const Win32InstanceLock&) = delete;

    platform::InstanceLockAnswer claim() override;
    platform::Integrity runningCopyIntegrity() override;
    // Posts the request to every main window of the program that there is.
    void showRunningCopy() override;

private:
    // Waits a little for a copy that is still making its window, once: after a wait in vain,
    // what there is at once.
    std::vector<HWND> runningCopyWindows();

    const wchar_t* name_;
    KernelHandle mutex_;
    bool waitedInVain_ = false;
};

}  // namespace win32
