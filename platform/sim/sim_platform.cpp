#include "platform/sim/sim_platform.h"

namespace sim {

SimPlatform::SimPlatform()
    : platform_{application_, windows_, shell_, profile_, automation_,
                hotkeys_,     clock_,   tray_,  host_} {
    automation_.install(powerPointProgId);
}

standin::PowerPointModel& SimPlatform::startPowerPoint(platform::Rect frame) {
    stopPowerPoint();
    models_.push_back(std::make_unique<standin::PowerPointModel>());
    running_ = models_.back().get();
    automation_.registerActive(powerPointProgId, running_->application());
    frame_ = windows_.addWindow(powerPointFrameClass, frame);
    return *running_;
}

void SimPlatform::stopPowerPoint() {
    if (!running_) return;
    running_->shutDown();
    automation_.revoke(powerPointProgId);
    windows_.removeWindow(frame_);
    running_ = nullptr;
    frame_ = 0;
}

}  // namespace sim
