#include "testing/standin/model_state.h"

#include "platform/ascii_case.h"

namespace standin {

void ModelState::requireAlive(const std::string& name) const {
    if (gone) throw StandInError(Fault::ServerGone, name);
}

bool ModelState::enter(const std::string& name, const std::string& entry) {
    requireAlive(name);
    log.push_back(entry);
    if (onCall) onCall(entry);
    auto armed = faults.find(platform::lowerAscii(name));
    if (armed == faults.end()) return false;
    const Fault fault = armed->second.fault;
    if (!armed->second.always) faults.erase(armed);
    if (fault == Fault::WrongType) return true;
    throw StandInError(fault, name, "injected fault");
}

Presentation& ModelState::openPresentation(const std::string& presentationName, int slideCount) {
    auto presentation = std::make_shared<Presentation>();
    presentation->name = presentationName;
    presentation->slideCount = slideCount;
    presentations.push_back(presentation);
    active = presentation;
    return *presentation;
}

void ModelState::closeAll() {
    presentations.clear();
    active.reset();
}

}  // namespace standin
