#include "tests/program/sim/VantrelFixture.h"

#include <algorithm>
#include <chrono>

#include "tests/powerpoint_calls.h"

namespace {

using namespace std::chrono_literals;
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

// The show Run starts belongs to PowerPoint's process, which the foreground rules may keep
// behind the window the presenter was in. The right to the front that the press gave the program
// lasts only until the next input that goes elsewhere: a press that goes to PowerPoint passes it
// on to PowerPoint's process before its first call. A tick passes nothing on, nor does a press
// made before PowerPoint was found or one that leaves it alone.
TEST_F(SlideSteppingTest, APressLetsPowerPointComeToTheFrontBeforeItsFirstCallAndOnlyThen) {
    // What the program asked of the window system and of PowerPoint, in one order.
    std::vector<std::string> asked;
    std::size_t seen = 0;
    const auto takeWindowRequests = [&] {
        const std::vector<std::string>& log = sim.windows().log();
        for (; seen < log.size(); ++seen) asked.push_back(log[seen]);
    };
    const auto press = [&](void (TForm1::*command)()) {
        takeWindowRequests();
        asked.clear();
        (form.get()->*command)();
        takeWindowRequests();
        return asked;
    };
    start();
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    model.onCall = [&](const std::string& entry) {
        takeWindowRequests();
        asked.push_back("call " + entry);
    };
    EXPECT_EQ(press(&TForm1::NextSlide), std::vector<std::string>{});  // not found yet
    sim.clock().advance(3000);
    const std::string h = std::to_string(sim.powerPointWindow());
    const std::string allow = "allow foreground " + h;
    takeWindowRequests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), allow), 0);

    std::vector<std::string> expected = {"find pptFrameClass", "hung " + h, allow};
    for (const std::string& call : slideStep("next")) expected.push_back("call " + call);
    EXPECT_EQ(press(&TForm1::NextSlide), expected);

    // Turned away, the step goes no further than its first call; the right was passed on all
    // the same.
    model.beBusy(1000ms);
    EXPECT_EQ(press(&TForm1::NextSlide),
              (std::vector<std::string>{
                  "find pptFrameClass", "hung " + h, allow, "call ActivePresentation"}));

    // Reported hung, PowerPoint is left alone.
    sim.windows().reportHung(sim.powerPointWindow(), true);
    EXPECT_EQ(press(&TForm1::PreviousSlide),
              (std::vector<std::string>{"find pptFrameClass", "hung " + h}));
}

}  // namespace
