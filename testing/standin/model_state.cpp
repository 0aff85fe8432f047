#include "testing/standin/model_state.h"

#include <algorithm>

#include "platform/ascii_case.h"
#include "platform/scope_exit.h"

namespace standin {

void ModelState::requireAlive(const std::string& member) const {
    if (gone) throw StandInError(Fault::ServerGone, member);
}

void ModelState::record(const std::string& entry) {
    log.push_back(entry);
    if (onCall) onCall(entry);
}

bool ModelState::enter(const std::string& member, const std::string& entry,
                       const std::string& collection) {
    requireAlive(member);
    record(entry);
    for (const std::shared_ptr<Presentation>& p : presentations)
        if (p->restartDue && clock->now() >= *p->restartDue) {
            p->restartDue.reset();
            if (p->slideShowRunning) p->currentSlide = 1;
        }
    if (hangNext.count() > 0) {
        hungUntil = clock->now() + hangNext;
        hangNext = ModelClock::Milliseconds(0);
    }
    // Calls that arrive while the program is hung wait until it answers again.
    const ModelClock::Milliseconds now = clock->now();
    if (now < hungUntil) clock->wait(hungUntil - now);
    if (busyNow()) throw StandInError(Fault::ServerBusy, member, "a dialog box is open");
    auto armed = faults.find(platform::lowerAscii(collection + "." + member));
    if (armed == faults.end()) armed = faults.find(platform::lowerAscii(member));
    if (armed == faults.end()) return false;
    const Fault fault = armed->second.fault;
    if (!armed->second.always) faults.erase(armed);
    if (fault == Fault::WrongType) return true;
    throw StandInError(fault, member, "injected fault");
}

Presentation& ModelState::openPresentation(const std::string& presentationName, int slideCount) {
    auto presentation = std::make_shared<Presentation>();
    presentation->name = presentationName;
    presentation->slideCount = slideCount;
    presentations.push_back(presentation);
    active = presentation;
    return *presentation;
}

void ModelState::closeByUser() {
    closeAll();
    visible = false;
    closedByUser = true;
}

void ModelState::closeAll() {
    presentations.clear();
    active.reset();
}

void ModelState::startShow(Presentation& presentation) {
    presentation.slideShowRunning = true;
    presentation.currentSlide = 1;
    newShowWindow(presentation);
}

void ModelState::endShow(Presentation& presentation) {
    presentation.slideShowRunning = false;
    presentation.currentSlide = 0;
    presentation.showWindow = 0;
    presentation.restartDue.reset();
}

void ModelState::runAgain(Presentation& presentation) {
    if (runOnRunningShow.newWindow) newShowWindow(presentation);
    if (runOnRunningShow.restartAfter)
        presentation.restartDue = clock->now() + *runOnRunningShow.restartAfter;
}

void ModelState::newShowWindow(Presentation& presentation) {
    presentation.showWindow = ++lastShowWindow;
    if (giveShowWindow) giveShowWindow(presentation);
}

ShowBounds ModelState::boundsOf(const Presentation& presentation) const {
    return showBounds ? showBounds(presentation) : ShowBounds{0, 0, 768, 576};
}

void ModelState::close(const Presentation& presentation) {
    presentations.erase(std::remove_if(presentations.begin(),
                                       presentations.end(),
                                       [&](const std::shared_ptr<Presentation>& p) {
                                           return p.get() == &presentation;
                                       }),
                        presentations.end());
    if (!activeOrNull())
        active = presentations.empty() ? std::weak_ptr<Presentation>() : presentations.back();
}

bool ModelState::showModalDialog(const std::string& member) {
    if (!modalDialog)
        throw StandInError(Fault::Refused, member, "this stand-in has no dialog to show");
    dialogOpen = true;
    const platform::ScopeExit closed([this] { dialogOpen = false; });
    return modalDialog();
}

void ModelState::quit() {
    closeAll();
    gone = true;
    if (onQuit) onQuit();
}

}  // namespace standin
