#pragma once
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim_application.h"
#include "platform/sim/sim_automation.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_file_system.h"
#include "platform/sim/sim_form_host.h"
#include "platform/sim/sim_hotkeys.h"
#include "platform/sim/sim_profile.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_tray.h"
#include "platform/sim/sim_window_system.h"
#include "platform/standin/powerpoint_model.h"

namespace sim {

// Every service in memory, plus a PowerPoint that tests start and stop.
class SimPlatform {
public:
    static constexpr const char* powerPointProgId = "PowerPoint.Application";
    static constexpr const char* powerPointFrameClass = "pptFrameClass";

    SimPlatform();
    SimPlatform(const SimPlatform&) = delete;
    SimPlatform& operator=(const SimPlatform&) = delete;

    platform::Platform& platform() { return platform_; }

    SimApplication& application() { return application_; }
    SimWindowSystem& windows() { return windows_; }
    SimFileSystem& files() { return files_; }
    SimShell& shell() { return shell_; }
    SimProfile& profile() { return profile_; }
    SimAutomation& automation() { return automation_; }
    SimHotkeys& hotkeys() { return hotkeys_; }
    SimClock& clock() { return clock_; }
    SimTray& tray() { return tray_; }
    SimFormHost& host() { return host_; }

    // A new PowerPoint: its model in the running-object table and its frame window. One that
    // runs already is stopped first.
    standin::PowerPointModel& startPowerPoint(platform::Rect frame = {100, 80, 1380, 880});
    // The process ends: its objects go stale, it leaves the table, its window goes away.
    // The model stays readable (its call log) for the platform's lifetime.
    void stopPowerPoint();
    // The running PowerPoint, or null.
    standin::PowerPointModel* powerPoint() { return running_; }
    // Its frame window; 0 when none runs.
    platform::WindowHandle powerPointWindow() const { return frame_; }

private:
    SimApplication application_;
    SimWindowSystem windows_;
    SimFileSystem files_;
    SimShell shell_{files_};
    SimProfile profile_{files_};
    SimAutomation automation_;
    SimHotkeys hotkeys_;
    SimClock clock_;
    SimTray tray_;
    SimFormHost host_{tray_};
    platform::Platform platform_;

    std::vector<std::unique_ptr<standin::PowerPointModel>> models_;
    standin::PowerPointModel* running_ = nullptr;
    platform::WindowHandle frame_ = 0;
};

}  // namespace sim
