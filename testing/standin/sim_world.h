#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "testing/standin/document_windows.h"
#include "testing/standin/model_clock.h"
#include "testing/standin/powerpoint_model.h"

namespace standin {

// The simulated platform with a PowerPoint installed that tests start and stop: its model in
// the running-object table and its frame window among the other programs' windows, with the
// document windows inside it (document_windows.h) that hand out the model's DocumentWindow
// (OBJID_NATIVEOM). As in PowerPoint, the frame and the automation share one thread: while a call
// hangs, the frame takes no message either, and the system reports it hung once that has lasted
// HungReportMs.
class SimWorld : public sim::SimPlatform {
public:
    static constexpr const char* powerPointProgId = "PowerPoint.Application";
    static constexpr const char* powerPointFrameClass = "pptFrameClass";
    static constexpr platform::Rect defaultFrame{100, 80, 1380, 880};
    // How long a window's thread goes without reading its messages before the system reports the
    // window hung (IsHungAppWindow's five seconds).
    static constexpr std::uint64_t HungReportMs = 5000;

    SimWorld();

    // A new PowerPoint: its model in the running-object table and its windows. One that runs
    // already is stopped first.
    PowerPointModel& startPowerPoint(platform::Rect frame = defaultFrame);
    // A new PowerPoint as Office starts one to be quick: it enters the running-object table only
    // once its frame first loses the focus (powerPointLosesTheFocus()); until then only its
    // document windows hand out its object model, each as answers says.
    PowerPointModel& startPowerPointOutsideTheTable(DocumentWindowAnswers answers = {},
                                                    platform::Rect frame = defaultFrame);
    // Its user clicks another window: a PowerPoint started outside the table enters it now.
    void powerPointLosesTheFocus();
    // The process ends: its objects go stale, it leaves the table, its window goes away.
    // The model stays readable (its call log) for the world's lifetime.
    void stopPowerPoint();
    // Its user closes it while the program holds references: it leaves the running-object
    // table and its frame hides; its objects still answer.
    void closePowerPointByUser();
    // The running PowerPoint, or null.
    PowerPointModel* powerPoint() { return running_; }
    // Its frame window; 0 when none runs.
    platform::WindowHandle powerPointWindow() const { return frame_; }
    // The document window ("mdiClass") inside it, and the pane ("paneClassDC") inside that; 0
    // when none runs.
    platform::WindowHandle powerPointDocumentWindow() const { return document_; }
    platform::WindowHandle powerPointPaneWindow() const { return pane_; }
    // From now on the frame runs on a thread of its own, as the stand-in's does: a hang stops
    // the calls and not the frame.
    void runFrameOnItsOwnThread() { frameOnItsOwnThread_ = true; }

private:
    // The simulated clock for the model: a hung PowerPoint blocks the program's thread, and a
    // call that waits longer than the timeout is given up.
    class Clock final : public ModelClock {
    public:
        // onHang is told, at each call that waits, until when PowerPoint is hung.
        Clock(sim::SimClock& clock, std::function<void(std::uint64_t until)> onHang)
            : clock_(clock), onHang_(std::move(onHang)) {}
        Milliseconds now() override;
        void wait(Milliseconds duration) override;

    private:
        sim::SimClock& clock_;
        std::function<void(std::uint64_t)> onHang_;
    };
    PowerPointModel& start(platform::Rect frame, bool inTable, DocumentWindowAnswers answers);
    void offer(platform::WindowHandle window, NativeAnswer answer);
    void stopFrameUntil(std::uint64_t until);

    Clock modelClock_{clock(), [this](std::uint64_t until) { stopFrameUntil(until); }};
    std::vector<std::unique_ptr<PowerPointModel>> models_;
    PowerPointModel* running_ = nullptr;
    platform::WindowHandle frame_ = 0;
    platform::WindowHandle document_ = 0;
    platform::WindowHandle pane_ = 0;
    bool enterTableOnFocusLoss_ = false;
    bool frameOnItsOwnThread_ = false;
    std::uint64_t frameStoppedUntil_ = 0;
};

}  // namespace standin
