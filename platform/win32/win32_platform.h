#pragma once
#include "platform/platform.h"
#include "platform/win32/services/win32_application.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/services/com/win32_automation.h"
#include "platform/win32/services/com/win32_window_automation.h"
#include "platform/win32/form/win32_form_host.h"
#include "platform/win32/services/win32_hotkey_registrar.h"
#include "platform/win32/services/win32_keyboard_layout.h"
#include "platform/win32/main_window.h"
#include "platform/win32/services/win32_profile_file.h"
#include "platform/win32/services/win32_shell.h"
#include "platform/win32/services/win32_clock.h"
#include "platform/win32/services/win32_trace.h"
#include "platform/win32/services/win32_tray.h"
#include "platform/win32/services/win32_window_message_filter.h"
#include "platform/win32/services/win32_window_system.h"

namespace win32 {

// Every service of the program on the real Windows API, for the GUI thread that makes it.
class Win32Platform {
public:
    Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    platform::Platform& platform() { return platform_; }

private:
    // Declaration order is construction order: the window goes first at destruction, while
    // the services that take part in its messages still exist.
    struct CommonControls {
        CommonControls();  // the hotkey field, tooltips and the standard controls
    };
    com::ComApartment apartment_;
    CommonControls commonControls_;
    MainWindow mainWindow_;
    Win32Application application_{mainWindow_};
    Win32Trace trace_;
    Win32WindowSystem windows_{trace_};
    Win32Shell shell_;
    Win32ProfileFile profile_;
    com::Win32Automation automation_;
    com::Win32WindowAutomation windowAutomation_;
    Win32HotkeyRegistrar hotkeys_{mainWindow_};
    Win32Clock clock_{mainWindow_};
    Win32Tray tray_{mainWindow_, trace_};
    Win32KeyboardLayout keyboard_{mainWindow_};
    Win32WindowMessageFilter messageFilter_{mainWindow_};
    Win32FormHost host_{mainWindow_, application_};
    platform::Platform platform_;
};

}  // namespace win32
