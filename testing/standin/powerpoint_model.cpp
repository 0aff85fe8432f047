#include "testing/standin/powerpoint_model.h"

#include "platform/ascii_case.h"
#include "testing/standin/model_state.h"

namespace standin {

PowerPointModel::PowerPointModel() : state_(std::make_shared<ModelState>()) {
    state_->onCall = [this](const std::string& entry) {
        if (onCall) onCall(entry);
    };
    state_->onQuit = [this] {
        if (onQuit) onQuit();
    };
}

// Objects handed out may outlive the model; once gone they never reach the hook.
PowerPointModel::~PowerPointModel() {
    shutDown();
    state_->onCall = nullptr;
    state_->onQuit = nullptr;
    state_->giveShowWindow = nullptr;
    state_->showBounds = nullptr;
    state_->modalDialog = nullptr;
}

platform::AutomationRef PowerPointModel::application() { return makeApplicationObject(state_); }
platform::AutomationRef PowerPointModel::documentWindow() {
    return makeDocumentWindowObject(state_, true);
}
platform::AutomationRef PowerPointModel::failingDocumentWindow() {
    return makeDocumentWindowObject(state_, false);
}
platform::AutomationRef PowerPointModel::control() { return makeControlObject(state_); }

void PowerPointModel::setName(platform::Variant value) { state_->name = std::move(value); }
platform::Variant PowerPointModel::name() const { return state_->name; }
void PowerPointModel::setVersion(platform::Variant value) { state_->version = std::move(value); }
platform::Variant PowerPointModel::version() const { return state_->version; }
void PowerPointModel::setBuild(platform::Variant value) { state_->build = std::move(value); }
platform::Variant PowerPointModel::build() const { return state_->build; }
void PowerPointModel::setVisible(bool visible) { state_->visible = visible; }
bool PowerPointModel::visible() const { return state_->visible; }

Presentation& PowerPointModel::openPresentation(const std::string& name, int slideCount) {
    return state_->openPresentation(name, slideCount);
}

void PowerPointModel::closeAll() { state_->closeAll(); }

Presentation& PowerPointModel::presentation(std::size_t index) {
    return *state_->presentations.at(index);
}

Presentation* PowerPointModel::activePresentation() { return state_->activeOrNull().get(); }

void PowerPointModel::startSlideShow() {
    const std::shared_ptr<Presentation> active = state_->activeOrNull();
    if (!active) throw StandInError(Fault::Refused, "startSlideShow", "no presentation is open");
    state_->startShow(*active);
}

void PowerPointModel::setRunOnRunningShow(RunOnRunningShow behaviour) {
    state_->runOnRunningShow = behaviour;
}

void PowerPointModel::setShowWindows(std::function<void(Presentation&)> give,
                                     std::function<ShowBounds(const Presentation&)> bounds) {
    state_->giveShowWindow = std::move(give);
    state_->showBounds = std::move(bounds);
}

std::vector<std::int64_t> PowerPointModel::showWindows() const {
    std::vector<std::int64_t> windows;
    for (const std::shared_ptr<Presentation>& p : state_->presentations)
        if (p->slideShowRunning) windows.push_back(p->showWindow);
    return windows;
}

std::vector<std::string> PowerPointModel::callLog() const { return state_->log; }
void PowerPointModel::clearLog() { state_->log.clear(); }
void PowerPointModel::logCall(const std::string& entry) { state_->record(entry); }

void PowerPointModel::fail(const std::string& name, Fault fault, bool always) {
    state_->faults[platform::lowerAscii(name)] = ModelState::Armed{fault, always};
}

void PowerPointModel::clearFaults() { state_->faults.clear(); }

std::size_t PowerPointModel::liveObjects() const { return state_->liveObjects; }

void PowerPointModel::hang(std::chrono::milliseconds duration) { state_->hang(duration); }

void PowerPointModel::beBusy(std::chrono::milliseconds duration) { state_->beBusy(duration); }

bool PowerPointModel::busyNow() const { return state_->busyNow(); }

void PowerPointModel::closeByUser() { state_->closeByUser(); }

bool PowerPointModel::closedByUser() const { return state_->closedByUser; }

void PowerPointModel::setModalDialog(std::function<bool()> show) {
    state_->modalDialog = std::move(show);
}

void PowerPointModel::setClock(ModelClock& clock) { state_->clock = &clock; }

void PowerPointModel::shutDown() { state_->gone = true; }

}  // namespace standin
