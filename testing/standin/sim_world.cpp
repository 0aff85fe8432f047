#include "testing/standin/sim_world.h"

#include "platform/errors.h"

namespace standin {

SimWorld::SimWorld() { automation().install(powerPointProgId); }

PowerPointModel& SimWorld::startPowerPoint(platform::Rect frame) { return start(frame, true, {}); }

PowerPointModel& SimWorld::startPowerPointOutsideTheTable(DocumentWindowAnswers answers,
                                                          platform::Rect frame) {
    return start(frame, false, answers);
}

PowerPointModel& SimWorld::start(platform::Rect frame, bool inTable,
                                 DocumentWindowAnswers answers) {
    stopPowerPoint();
    models_.push_back(std::make_unique<PowerPointModel>());
    running_ = models_.back().get();
    running_->setClock(modelClock_);
    if (inTable) automation().registerActive(powerPointProgId, running_->application());
    enterTableOnFocusLoss_ = !inTable;
    frame_ = windows().addWindow(powerPointFrameClass, frame);
    const platform::WindowHandle client = windows().addChildWindow(frame_, MdiClientClass);
    document_ = windows().addChildWindow(client, DocumentWindowClass);
    pane_ = windows().addChildWindow(document_, PaneWindowClass);
    offer(document_, answers.document);
    offer(pane_, answers.pane);
    return *running_;
}

// What the window hands out is made when it is asked, as a program makes it.
void SimWorld::offer(platform::WindowHandle window, NativeAnswer answer) {
    PowerPointModel* model = running_;
    switch (answer) {
        case NativeAnswer::DocumentWindow:
            windowAutomation().offer(window, [model] { return model->documentWindow(); });
            break;
        case NativeAnswer::FailingApplication:
            windowAutomation().offer(window, [model] { return model->failingDocumentWindow(); });
            break;
        case NativeAnswer::Unusable:
            // As the Win32 backend raises it when ObjectFromLresult fails.
            windowAutomation().offer(window, []() -> platform::AutomationRef {
                throw platform::AutomationError(
                    "Taking the object model a window handed out failed: No such interface "
                    "supported (HRESULT 0x80004002)");
            });
            break;
        case NativeAnswer::Nothing: break;
    }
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
    windowAutomation().withdraw(pane_);
    windows().removeWindow(frame_);
    running_ = nullptr;
    frame_ = 0;
    document_ = 0;
    pane_ = 0;
    enterTableOnFocusLoss_ = false;
    frameStoppedUntil_ = 0;
}

}  // namespace standin
