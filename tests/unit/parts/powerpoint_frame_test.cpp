// The probe of PowerPoint's frame that the sizing and the link to PowerPoint share.
#include <gtest/gtest.h>

#include <string>

#include "powerpoint/PowerPointFrame.h"
#include "platform/sim/sim_window_system.h"

namespace {

// The system reports a window hung only once its thread has not read its queue for a few
// seconds: a frame that stopped just now is not reported yet, and only a message tells.
TEST(PowerPointFrame, AnswersWhenNotReportedHungAndTakingAMessageWithinATenthOfASecond) {
    struct Case {
        const char* name;
        bool frozen;
        bool reportedHung;
        bool answers;
    };
    const Case cases[] = {
        {"running", false, false, true},
        {"stopped, not reported yet", true, false, false},
        {"reported hung", false, true, false},
        {"stopped and reported", true, true, false},
    };
    sim::SimWindowSystem windows;
    EXPECT_EQ(findPowerPointFrame(windows), 0u);
    EXPECT_FALSE(frameAnswers(windows, 0));
    windows.addWindow("TForm1", {0, 0, 520, 272});
    const platform::WindowHandle frame = windows.addWindow("pptFrameClass", {10, 20, 810, 620});
    EXPECT_EQ(findPowerPointFrame(windows), frame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.frozen ? windows.freeze(frame) : windows.thaw(frame);
        windows.reportHung(frame, c.reportedHung);
        windows.clearLog();
        EXPECT_EQ(frameAnswers(windows, frame), c.answers);
        // The report first: it costs no wait.
        const std::string h = std::to_string(frame);
        const std::vector<std::string> asked =
            c.reportedHung ? std::vector<std::string>{"hung " + h}
                           : std::vector<std::string>{"hung " + h, "answers " + h + " 100"};
        EXPECT_EQ(windows.log(), asked);
    }
}

}  // namespace
