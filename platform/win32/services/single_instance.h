#pragma once
#include <windows.h>

#include "platform/single_instance.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/handles.h"

namespace win32 {

// The message a later start of the program posts to the running one's main window: come back
// to the screen (out of the tray if it is there).
UINT showInstanceMessage();

// One running copy per user session, so that two never fight over PowerPoint's size or the
// hotkeys: a named mutex, made first thing at start-up and held by the first copy until it
// ends. A copy run as administrator makes it with the elevated token's default security, which
// a start that is not elevated may not open (CreateMutexW fails with ERROR_ACCESS_DENIED).
class Win32InstanceLock final : public platform::InstanceLock {
public:
    explicit Win32InstanceLock(const wchar_t* name = names::instanceMutex);
    Win32InstanceLock(const Win32InstanceLock&) = delete;
    Win32InstanceLock& operator=(const Win32InstanceLock&) = delete;

    platform::InstanceLockAnswer claim() override;
    // Posts the request to every window of the main window's class: other programs may have
    // windows of that class too, and the message means nothing to them.
    void showRunningCopy() override;

private:
    const wchar_t* name_;
    KernelHandle mutex_;
};

}  // namespace win32
