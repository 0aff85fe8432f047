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
// behind the window the presenter was in. A press passes the program's right to the front on to
// PowerPoint's process just before Run, and only then: not in a tick, not for a press left out.
TEST_F(SlideSteppingTest, APressLetsPowerPointComeToTheFrontJustBeforeRunAndOnlyThen) {
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    start();
    const std::string allow = "allow foreground " + std::to_string(sim.powerPointWindow());
    const auto allowed = [&] {
        const std::vector<std::string>& log = sim.windows().log();
        return std::count(log.begin(), log.end(), allow);
    };
    std::vector<std::string> calls;  // each call to PowerPoint, with the passes made before it
    model.onCall = [&](const std::string& entry) {
        calls.push_back(entry + " " + std::to_string(allowed()));
    };
    sim.clock().advance(3000);
    EXPECT_EQ(allowed(), 0);

    calls.clear();
    form->NextSlide();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ActivePresentation 0",
                                        "SlideShowWindow 0",
                                        "View 0",
                                        "next 0",
                                        "put Visible 0",
                                        "ActivePresentation 0",
                                        "SlideShowSettings 0",
                                        "Run 1"}));
    EXPECT_EQ(allowed(), 1);

    // Turned away, the step leaves its second half out; reported hung, the press makes no call.
    model.beBusy(1000ms);
    form->NextSlide();
    sim.windows().reportHung(sim.powerPointWindow(), true);
    form->PreviousSlide();
    EXPECT_EQ(allowed(), 1);
}

}  // namespace
