// PowerPoint ending abruptly at random moments, during status ticks and hotkey presses: the
// program stays up and silent, and shows PowerPoint again as soon as it is back.
#include <random>

#include "tests/program/wine/PowerPointBeside.h"

namespace {

constexpr int Cycles = 50;

using PowerPointKilled = ProgramTest;

TEST_F(PowerPointKilled, FiftyKillsAtRandomMomentsLeaveTheProgramUpAndTheStatusComesBack) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A tick comes every second: a moment within one second hits every phase of it.
    std::uniform_int_distribution<int> moment(0, 1000);
    VantrelApp app;

    for (int cycle = 0; cycle < Cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // A new presentation name each time: the footer shows that this very PowerPoint was found.
        const std::string deck = "Deck " + std::to_string(cycle) + ".pptx";
        testsupport::StandInProcess ppt(standInArgs(deck + ":12"));
        if (cycle % 2) ppt.control()->put("SlideShowRunning", platform::Variant::boolean(true));
        ASSERT_TRUE(probe::waitUntil([&] { return statusLine(app) == FoundLine; }, ProgramLimit))
            << statusLine(app);
        ASSERT_TRUE(app.waitForText(deck + " (12 slides)"));

        // Hotkeys every 50 ms until the kill, so that some kills land inside a slide command.
        const auto killAt =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(moment(random));
        for (int press = 0; std::chrono::steady_clock::now() < killAt; ++press) {
            probe::pressKeys(CtrlAlt, press % 2 ? 'P' : 'N');
            probe::waitUntil([&] { return std::chrono::steady_clock::now() >= killAt; }, 50ms);
        }
        ppt.kill();
        ASSERT_TRUE(app.process().running());
        ASSERT_TRUE(probe::answers(app.window(), 3s));
        ASSERT_EQ(probe::messageBoxText(app.process().processId()), "");
    }
    EXPECT_TRUE(probe::waitUntil([&] { return statusLine(app) == NotFound; }, ProgramLimit))
        << statusLine(app);
    EXPECT_EQ(probe::findChildByText(app.window(),
                                     "Deck " + std::to_string(Cycles - 1) + ".pptx (12 slides)"),
              0u);
    app.exit();
}

}  // namespace
