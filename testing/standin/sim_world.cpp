#include "testing/standin/sim_world.h"

#include "platform/errors.h"

namespace standin {

SimWorld::SimWorld() { automation().install(powerPointProgId); }

PowerPointModel& SimWorld::startPowerPoint(platform::Rect frame) {
    stopPowerPoint();
    models_.push_back(std::make_unique<PowerPointModel>());
    running_ = models_.back().get();
    running_->setClock(modelClock_);
    automation().registerActive(powerPointProgId, running_->application());
    frame_ = windows().addWindow(powerPointFrameClass, frame);
    return *running_;
}

void SimWorld::closePowerPointByUser() {
    if (!running_) return;
    running_->closeByUser();
    automation().revoke(powerPointProgId);
}

SimWorld::Clock::Milliseconds SimWorld::Clock::now() { return Milliseconds(clock_.now()); }

void SimWorld::Clock::wait(Milliseconds duration) {
    // The program's calls are given up after the timeout, as its COM call filter does it.
    const std::chrono::milliseconds callTimeout{platform::CallTimeoutMs};
    if (duration <= callTimeout) {
        clock_.stall(static_cast<std::uint64_t>(duration.count()));
        return;
    }
    clock_.stall(static_cast<std::uint64_t>(callTimeout.count()));
    throw platform::AutomationError("The call was cancelled: no answer in time",
                                    platform::AutomationError::Cause::TimedOut);
}

void SimWorld::stopPowerPoint() {
    if (!running_) return;
    running_->shutDown();
    automation().revoke(powerPointProgId);
    windows().removeWindow(frame_);
    running_ = nullptr;
    frame_ = 0;
}

}  // namespace standin
