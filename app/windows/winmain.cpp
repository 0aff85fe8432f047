// The Windows program: the real platform around the program's own entry.
#include <exception>

#include <windows.h>

#include "app/Vantrel.h"
#include "platform/single_instance.h"
#include "platform/win32/services/single_instance.h"
#include "platform/win32/text.h"
#include "platform/win32/services/trace.h"
#include "platform/win32/win32_platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything else: a second start hands over to the running copy and ends quietly.
    win32::Win32Trace trace;
    win32::Win32InstanceLock lock;
    return platform::runAsOnlyCopy(lock, trace, [] {
        try {
            win32::Win32Platform platform;
            return Vantrel(platform.platform());
        } catch (const std::exception& error) {
            // Only start-up failures get here (COM or the main window could not be made).
            MessageBoxW(
                nullptr, win32::widen(error.what()).c_str(), L"Vantrel", MB_OK | MB_ICONERROR);
            return 1;
        }
    });
}
