#include "testing/standin/sim_world.h"

namespace standin {

SimWorld::SimWorld() { automation().install(powerPointProgId); }

PowerPointModel& SimWorld::startPowerPoint(platform::Rect frame) {
    stopPowerPoint();
    models_.push_back(std::make_unique<PowerPointModel>());
    running_ = models_.back().get();
    automation().registerActive(powerPointProgId, running_->application());
    frame_ = windows().addWindow(powerPointFrameClass, frame);
    return *running_;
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
