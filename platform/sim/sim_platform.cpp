#include "platform/sim/sim_platform.h"

namespace sim {

SimPlatform::SimPlatform()
    : platform_{application_,
                windows_,
                shell_,
                profile_,
                automation_,
                windowAutomation_,
                hotkeys_,
                clock_,
                tray_,
                host_,
                trace_,
                messageFilter_,
                keyboard_} {}

void SimPlatform::pressHotkeyAt(std::uint64_t at, platform::RegistrationModifiers modifiers,
                                std::uint16_t key) {
    clock_.post(at, [this, modifiers, key](std::uint64_t lateMs) {
        hotkeys_.press(modifiers, key, lateMs);
    });
}

}  // namespace sim
