// The Windows program: the real platform around the program's own entry.
#include <exception>
#include <string>

#include <windows.h>

#include "app/OnlyCopy.h"
#include "app/Vantrel.h"
#include "platform/win32/services/win32_instance_lock.h"
#include "platform/win32/text.h"
#include "platform/win32/services/win32_trace.h"
#include "platform/win32/win32_platform.h"

namespace {

// A box before the program has a window, or once it has none.
void tellUser(const std::string& text, UINT style) {
    MessageBoxW(nullptr, win32::widen(text).c_str(), L"Vantrel", MB_OK | style);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything else: a second start hands over to the running copy and ends quietly, or,
    // run as administrator beside a copy that is not, says so first.
    win32::Win32Trace trace;
    win32::Win32InstanceLock lock;
    return runAsOnlyCopy(
        lock,
        trace,
        [](const std::string& text) { tellUser(text, MB_ICONINFORMATION | MB_SETFOREGROUND); },
        [] {
            try {
                win32::Win32Platform platform;
                return Vantrel(platform.platform());
            } catch (const std::exception& error) {
                // Only start-up failures get here (COM or the main window could not be made).
                tellUser(error.what(), MB_ICONERROR);
                return 1;
            }
        });
}
