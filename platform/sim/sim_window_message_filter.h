#pragma once
#include <set>
#include <vector>

#include "platform/sim/sim_form_host.h"
#include "platform/window_message_filter.h"

namespace sim {

// The main window's message filter: which messages the program let through, in its order, and
// the ones the system refuses to let through when asked.
class SimWindowMessageFilter final : public platform::WindowMessageFilter {
public:
    explicit SimWindowMessageFilter(const SimFormHost& host) : host_(host) {}

    void allowFromLowerIntegrity(platform::OutsideMessage message) override;

    // The system turns the message down when the program asks to let it through.
    void refuse(platform::OutsideMessage message) { refused_.insert(message); }

    const std::vector<platform::OutsideMessage>& allowed() const { return allowed_; }
    // Whether a program of lower integrity reaches the main window with the message.
    bool passes(platform::OutsideMessage message) const;

private:
    const SimFormHost& host_;
    std::set<platform::OutsideMessage> refused_;
    std::vector<platform::OutsideMessage> allowed_;
};

}  // namespace sim
