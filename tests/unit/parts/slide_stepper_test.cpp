// The slide stepper's own rules: when a press leaves PowerPoint alone.
#include <gtest/gtest.h>

#include <chrono>

#include "powerpoint/SlideStepper.h"
#include "testing/standin/sim_world.h"

namespace {

using namespace std::chrono_literals;

class SlideStepperTest : public testing::Test {
protected:
    SlideStepperTest() {
        model.openPresentation("Keynote.pptx", 12);
        model.presentation(0).slideShowRunning = true;
        model.presentation(0).currentSlide = 4;
        model.onCall = [this](const std::string&) { ++calls; };
    }

    void press() { stepper.step(application, SlideStepper::Direction::Next); }

    standin::SimWorld sim;
    standin::PowerPointModel& model = sim.startPowerPoint();
    platform::AutomationRef application =
        sim.automation().findActiveObject("PowerPoint.Application");
    CallInFlight call;
    SlideStepper stepper{call, sim.windows(), sim.trace()};
    int calls = 0;
};

// The press's own call timed out, and PowerPoint's frame stopped with it; the system reports it
// hung only seconds later. The next press asks the frame and leaves PowerPoint alone instead of
// waiting the whole timeout once more.
TEST_F(SlideStepperTest, APressWhoseCallTimedOutLeavesTheStoppedPowerPointToTheNextOne) {
    model.hang(20000ms);
    press();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call.stuck());
    EXPECT_FALSE(sim.windows().isHung(sim.powerPointWindow()));
    press();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sim.clock().stalledMs(), 5000u);
    EXPECT_EQ(model.presentation(0).currentSlide, 4);
}

}  // namespace
