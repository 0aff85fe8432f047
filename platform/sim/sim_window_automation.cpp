#include "platform/sim/sim_window_automation.h"

namespace sim {

platform::AutomationRef SimWindowAutomation::nativeObjectModel(platform::WindowHandle window,
                                                               unsigned timeoutMs) {
    log_.push_back("native " + std::to_string(window) + " " + std::to_string(timeoutMs));
    if (!windows_.answersNow(window)) return nullptr;
    const auto it = offered_.find(window);
    return it == offered_.end() ? nullptr : it->second();
}

void SimWindowAutomation::offer(platform::WindowHandle window,
                                std::function<platform::AutomationRef()> make) {
    offered_[window] = std::move(make);
}

void SimWindowAutomation::withdraw(platform::WindowHandle window) { offered_.erase(window); }

}  // namespace sim
