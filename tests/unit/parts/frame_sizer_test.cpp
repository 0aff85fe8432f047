// The frame sizer's own rules: the arithmetic of a nudge, and when the size texts are converted.
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/sim/sim_window_system.h"
#include "sizing/FrameSizer.h"

namespace {

struct Nudge {
    const char* text;
    int step;
    const char* result;  // null: the text is no integer, and that is reported
};

TEST(FrameSizerNudge, StepsInSixtyFourBitsAndStaysAtZeroBelow) {
    const Nudge cases[] = {
        {"0", +1, "1"},
        {"1187", +1, "1188"},
        {"1", -1, "0"},
        {"0", -1, "0"},  // below 0 the field stays at "0"
        {"-5", -1, "0"},
        {"-5", +1, "-4"},                  // only a step down is held at 0
        {"2147483647", +1, "2147483648"},  // past the range: the next use reports it
        {"-2147483648", -1, nullptr},
        {"", +1, nullptr},
        {"12a", -1, nullptr},
    };
    for (const Nudge& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' " + std::to_string(c.step));
        if (c.result)
            EXPECT_EQ(FrameSizer::nudged(c.text, c.step), c.result);
        else
            EXPECT_THROW(FrameSizer::nudged(c.text, c.step), platform::ConvertError);
    }
}

class FrameSizerTest : public testing::Test {
protected:
    sim::SimWindowSystem windows;
    FrameSizer sizer{windows};
};

// The texts are converted only where there is a frame to compare them with, the height only
// once the width matches, and both again for the move.
TEST_F(FrameSizerTest, ConvertsTheTextsOnlyWhereThereIsAFrame) {
    EXPECT_NO_THROW(sizer.rightsize("wide", "tall"));
    EXPECT_EQ(windows.log(), (std::vector<std::string>{"find pptFrameClass"}));

    const platform::WindowHandle frame = windows.addWindow("pptFrameClass", {10, 20, 1010, 720});
    EXPECT_THROW(sizer.rightsize("1000", "tall"), platform::ConvertError);  // width matches
    EXPECT_THROW(sizer.rightsize("wide", "700"), platform::ConvertError);
    EXPECT_NO_THROW(sizer.rightsize("1000", "700"));  // the size it has: no move
    sizer.rightsize("1000", "701");
    EXPECT_EQ(windows.rectOf(frame), (platform::Rect{10, 20, 1010, 721}));
    const std::string move = "move " + std::to_string(frame) + " 10 20 1000 701 repaint";
    EXPECT_EQ(std::count(windows.log().begin(), windows.log().end(), move), 1);
}

TEST_F(FrameSizerTest, LeavesAMinimisedOrHungFrameAloneAndRestoresAMaximisedOne) {
    const platform::WindowHandle frame = windows.addWindow("pptFrameClass", {10, 20, 1010, 720});
    std::string width = "-", height = "-";
    windows.minimise(frame);
    sizer.resize(500, 500);
    EXPECT_FALSE(sizer.capture(width, height));
    windows.restore(frame);
    windows.reportHung(frame, true);
    sizer.resize(500, 500);
    EXPECT_FALSE(sizer.capture(width, height));
    EXPECT_EQ(windows.rectOf(frame), (platform::Rect{10, 20, 1010, 720}));

    windows.reportHung(frame, false);
    windows.maximise(frame);
    sizer.rightsize("800", "600");
    EXPECT_FALSE(windows.maximisedNow(frame));
    EXPECT_EQ(windows.rectOf(frame), (platform::Rect{10, 20, 810, 620}));
    EXPECT_TRUE(sizer.capture(width, height));
    EXPECT_EQ(width + "x" + height, "800x600");
}

}  // namespace
