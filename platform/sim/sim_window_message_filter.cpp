#include "platform/sim/sim_window_message_filter.h"

#include <algorithm>

#include "platform/errors.h"

namespace sim {

void SimWindowMessageFilter::allowFromLowerIntegrity(platform::OutsideMessage message) {
    if (!host_.form())
        throw platform::Error("ChangeWindowMessageFilterEx: there is no main window yet");
    if (refused_.count(message) != 0)
        throw platform::Error("ChangeWindowMessageFilterEx failed: Access is denied. (error 5)");
    allowed_.push_back(message);
}

bool SimWindowMessageFilter::passes(platform::OutsideMessage message) const {
    return std::find(allowed_.begin(), allowed_.end(), message) != allowed_.end();
}

}  // namespace sim
