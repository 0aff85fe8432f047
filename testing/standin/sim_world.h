#pragma once
#include <memory>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "testing/standin/model_clock.h"
#include "testing/standin/powerpoint_model.h"

namespace standin {

// The simulated platform with a PowerPoint installed that tests start and stop: its model in
// the running-object table and its frame window among the other programs' windows.
class SimWorld : public sim::SimPlatform {
public:
    static constexpr const char* powerPointProgId = "PowerPoint.Application";
    static constexpr const char* powerPointFrameClass = "pptFrameClass";

    SimWorld();

    // A new PowerPoint: its model in the running-object table and its frame window. One that
    // runs already is stopped first.
    PowerPointModel& startPowerPoint(platform::Rect frame = {100, 80, 1380, 880});
    // The process ends: its objects go stale, it leaves the table, its window goes away.
    // The model stays readable (its call log) for the world's lifetime.
    void stopPowerPoint();
    // Its user closes it while the program holds references: it leaves the running-object
    // table and hides; its objects still answer.
    void closePowerPointByUser();
    // The running PowerPoint, or null.
    PowerPointModel* powerPoint() { return running_; }
    // Its frame window; 0 when none runs.
    platform::WindowHandle powerPointWindow() const { return frame_; }

private:
    // The simulated clock for the model: a hung PowerPoint blocks the program's thread, and a
    // call that waits longer than the timeout is given up.
    class Clock final : public ModelClock {
    public:
        explicit Clock(sim::SimClock& clock) : clock_(clock) {}
        Milliseconds now() override;
        void wait(Milliseconds duration) override;

    private:
        sim::SimClock& clock_;
    };

    Clock modelClock_{clock()};
    std::vector<std::unique_ptr<PowerPointModel>> models_;
    PowerPointModel* running_ = nullptr;
    platform::WindowHandle frame_ = 0;
};

}  // namespace standin
