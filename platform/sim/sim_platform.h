#pragma once
#include "platform/platform.h"
#include "platform/sim/sim_application.h"
#include "platform/sim/sim_automation.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_file_system.h"
#include "platform/sim/sim_form_host.h"
#include "platform/sim/sim_hotkey_registrar.h"
#include "platform/sim/sim_keyboard_layout.h"
#include "platform/sim/sim_profile_file.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_trace.h"
#include "platform/sim/sim_tray.h"
#include "platform/sim/sim_window_automation.h"
#include "platform/sim/sim_window_message_filter.h"
#include "platform/sim/sim_window_system.h"

namespace sim {

// Every service in memory. Other programs (their windows, their running objects) are put in
// by the tests.
class SimPlatform {
public:
    SimPlatform();
    ~SimPlatform() = default;
    SimPlatform(const SimPlatform&) = delete;
    SimPlatform& operator=(const SimPlatform&) = delete;

    platform::Platform& platform() { return platform_; }

    SimApplication& application() { return application_; }
    SimWindowSystem& windows() { return windows_; }
    SimFileSystem& files() { return files_; }
    SimShell& shell() { return shell_; }
    SimProfileFile& profile() { return profile_; }
    SimAutomation& automation() { return automation_; }
    SimWindowAutomation& windowAutomation() { return windowAutomation_; }
    SimHotkeyRegistrar& hotkeys() { return hotkeys_; }
    SimClock& clock() { return clock_; }
    SimTray& tray() { return tray_; }
    SimFormHost& host() { return host_; }
    SimTrace& trace() { return trace_; }
    SimWindowMessageFilter& messageFilter() { return messageFilter_; }
    SimKeyboardLayout& keyboard() { return keyboard_; }

    // The user presses a combination at that moment; a press made while the program's thread
    // is blocked is handled when it is free again, that much later.
    void pressHotkeyAt(std::uint64_t at, platform::RegistrationModifiers modifiers,
                       std::uint16_t key);

private:
    SimApplication application_;
    SimWindowSystem windows_;
    SimFileSystem files_;
    SimShell shell_{files_};
    SimProfileFile profile_{files_};
    SimAutomation automation_;
    SimWindowAutomation windowAutomation_{windows_};
    SimHotkeyRegistrar hotkeys_;
    SimClock clock_;
    SimTray tray_;
    SimFormHost host_{tray_};
    SimTrace trace_;
    SimWindowMessageFilter messageFilter_{host_};
    SimKeyboardLayout keyboard_;
    platform::Platform platform_;
};

}  // namespace sim
