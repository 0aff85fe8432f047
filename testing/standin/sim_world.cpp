#include "testing/standin/sim_world.h"

#include "platform/errors.h"

namespace standin {

SimWorld::SimWorld() { automation().install(powerPointProgId); }

PowerPointModel& SimWorld::startPowerPoint(platform::Rect frame) { return start(frame, true); }

PowerPointModel& SimWorld::startPowerPointOutsideTheTable(platform::Rect frame) {
    return start(frame, false);
}

PowerPointModel& SimWorld::start(platform::Rect frame, bool inTable) {
    stopPowerPoint();
    models_.push_back(std::make_unique<PowerPointModel>());
    PowerPointModel* model = running_ = models_.back().get();
    running_->setClock(modelClock_);
    if (inTable) automation().registerActive(powerPointProgId, running_->application());
    enterTableOnFocusLoss_ = !inTable;
    frame_ = windows().addWindow(powerPointFrameClass, frame);
    document_ = windows().addChildWindow(frame_, powerPointDocumentClass);
    windowAutomation().offer(document_, [model] { return model->documentWindow(); });
    return *running_;
}

void SimWorld::powerPointLosesTheFocus() {
    if (!running_ || !enterTableOnFocusLoss_) return;
    enterTableOnFocusLoss_ = false;
    automation().registerActive(powerPointProgId, running_->application());
}

void SimWorld::closePowerPointByUser() {
    if (!running_) return;
    running_->closeByUser();
    automation().revoke(powerPointProgId);
    windows().setVisible(frame_, false);
}

SimWorld::Clock::Milliseconds SimWorld::Clock::now() { return Milliseconds(clock_.now()); }

void SimWorld::Clock::wait(Milliseconds duration) {
    onHang_(clock_.now() + static_cast<std::uint64_t>(duration.count()));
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

// What the other program's thread does happens when it happens; the program sees it once its own
// thread is free again.
void SimWorld::stopFrameUntil(std::uint64_t until) {
    if (!frame_ || frameOnItsOwnThread_ || until <= frameStoppedUntil_) return;
    const platform::WindowHandle frame = frame_;
    frameStoppedUntil_ = until;
    windows().freeze(frame);
    const auto stillStopped = [this, frame, until] {
        return frame_ == frame && frameStoppedUntil_ == until;
    };
    clock().post(clock().now() + HungReportMs, [this, frame, until, stillStopped](std::uint64_t) {
        if (stillStopped() && clock().now() < until) windows().reportHung(frame, true);
    });
    clock().post(until, [this, frame, stillStopped](std::uint64_t) {
        if (!stillStopped()) return;
        windows().reportHung(frame, false);
        windows().thaw(frame);
    });
}

void SimWorld::stopPowerPoint() {
    if (!running_) return;
    running_->shutDown();
    automation().revoke(powerPointProgId);
    windowAutomation().withdraw(document_);
    windows().removeWindow(frame_);
    running_ = nullptr;
    frame_ = 0;
    document_ = 0;
    enterTableOnFocusLoss_ = false;
    frameStoppedUntil_ = 0;
}

}  // namespace standin
