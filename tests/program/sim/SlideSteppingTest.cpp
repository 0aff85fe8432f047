#include "tests/program/sim/VantrelFixture.h"

#include "tests/powerpoint_calls.h"

namespace {

using SlideSteppingTest = VantrelTest;

using powerpoint_calls::slideStep;

TEST_F(SlideSteppingTest, WithAShowRunningEachCommandIssuesExactlyItsSequence) {
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 5;
    start();
    sim.clock().advance(1000);

    model.clearLog();
    form->NextSlide();
    EXPECT_EQ(model.callLog(), slideStep("next"));
    EXPECT_EQ(model.presentation(0).currentSlide, 6);

    model.clearLog();
    form->PreviousSlide();
    EXPECT_EQ(model.callLog(), slideStep("previous"));
    EXPECT_EQ(model.presentation(0).currentSlide, 5);
    EXPECT_TRUE(model.visible());
}

TEST_F(SlideSteppingTest, WithoutAShowTheShowStarts) {
    standin::PowerPointModel& model = startPowerPoint();
    start();
    sim.clock().advance(1000);
    model.clearLog();
    form->NextSlide();
    EXPECT_EQ(model.callLog(),
              (std::vector<std::string>{"ActivePresentation",
                                        "SlideShowWindow",
                                        "put Visible",
                                        "ActivePresentation",
                                        "SlideShowSettings",
                                        "Run"}));
    EXPECT_TRUE(model.presentation(0).slideShowRunning);
    EXPECT_EQ(model.presentation(0).currentSlide, 1);
}

TEST_F(SlideSteppingTest, EveryFailureIsSilent) {
    // Before any attach.
    start();
    form->NextSlide();
    form->PreviousSlide();

    // A fault at each call of the sequence in turn, and PowerPoint gone.
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    sim.clock().advance(1000);
    for (const std::string& name : slideStep("next")) {
        const std::string member = name.rfind("put ", 0) == 0 ? name.substr(4) : name;
        model.fail(member, standin::Fault::CallRejected);
        form->NextSlide();
        model.clearFaults();
    }
    sim.stopPowerPoint();
    form->NextSlide();
    form->PreviousSlide();
    EXPECT_TRUE(sim.application().boxes().empty());
}

TEST_F(SlideSteppingTest, AFailedStepStillMakesPowerPointVisibleAndRunsTheShow) {
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    start();
    sim.clock().advance(1000);
    model.setVisible(false);
    model.fail("View", standin::Fault::Refused);
    model.clearLog();
    form->NextSlide();
    EXPECT_EQ(model.callLog(),
              (std::vector<std::string>{"ActivePresentation",
                                        "SlideShowWindow",
                                        "View",
                                        "put Visible",
                                        "ActivePresentation",
                                        "SlideShowSettings",
                                        "Run"}));
    EXPECT_TRUE(model.visible());
}

}  // namespace
