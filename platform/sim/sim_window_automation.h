#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/sim_window_system.h"
#include "platform/window_automation.h"

namespace sim {

// The objects other programs' windows hand out, with a log of what the program asked. A window
// answers only while its thread takes messages; one that does not is not waited for here.
class SimWindowAutomation final : public platform::WindowAutomation {
public:
    explicit SimWindowAutomation(const SimWindowSystem& windows) : windows_(windows) {}

    platform::AutomationRef nativeObjectModel(platform::WindowHandle window,
                                              unsigned timeoutMs) override;

    // What the other program does: from now on the window hands out what make() returns each
    // time it is asked, made then, as a program makes it when asked; or nothing.
    void offer(platform::WindowHandle window, std::function<platform::AutomationRef()> make);
    void withdraw(platform::WindowHandle window);

    // "native <handle> <timeout ms>".
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    const SimWindowSystem& windows_;
    std::map<platform::WindowHandle, std::function<platform::AutomationRef()>> offered_;
    std::vector<std::string> log_;
};

}  // namespace sim
