#include "platform/sim/sim_application.h"

namespace sim {

void SimApplication::showMessage(const std::string& text) { show(Box::Kind::Message, text); }

void SimApplication::showError(const std::string& text) { show(Box::Kind::Error, text); }

void SimApplication::show(Box::Kind kind, const std::string& text) {
    boxes_.push_back(Box{kind, title_, text});
    // A copy: the hook may open further boxes, which grows the list.
    const Box open = boxes_.back();
    if (whileBoxOpen) whileBoxOpen(open);
}

}  // namespace sim
