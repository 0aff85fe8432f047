// Typing into the size fields of the real program: anything but digits (and the edit shortcuts,
// Ctrl+A, C, V, X and Z) is refused with a box
// and leaves the text as it was; sizes past 32 bits are reported and never move PowerPoint.
#include "platform/utf8.h"
#include "tests/program/wine/PowerPointBeside.h"

namespace {

const platform::Rect SizedFrame{60, 40, 1248, 760};  // 1188 by 720 at the stand-in's corner

class BadTyping : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        ppt = std::make_unique<testsupport::StandInProcess>(standInArgs());
        app = std::make_unique<VantrelApp>();
        ASSERT_TRUE(app->waitForText(FoundLine));
        ASSERT_TRUE(probe::waitUntil([&] { return ppt->frameRect() == SizedFrame; }, 3s));
        width = app->controlOfClass("Edit", "1188");
        ASSERT_NE(width, 0u);
    }

    // The button of that caption whose top is at that height in its card.
    probe::Window button(const std::string& caption, int top) const {
        for (probe::Window w : probe::childWindows(app->window()))
            if (probe::windowText(w) == caption && probe::rectInParent(w).top == top) return w;
        ADD_FAILURE() << "no button " << caption << " at " << top;
        return 0;
    }

    // The error box that the action brings up, dismissed; its text.
    std::string reportOf(const std::function<void()>& action) {
        action();
        const std::string text = waitForMessageBox(*app);
        EXPECT_TRUE(dismissMessageBox(*app));
        return text;
    }

    std::unique_ptr<testsupport::StandInProcess> ppt;
    std::unique_ptr<VantrelApp> app;
    probe::Window width = 0;
};

TEST_F(BadTyping, NonDigitsAreRefusedWithABoxAndLeaveTheTextAsItWas) {
    const char32_t refused[] = {
        U'a', U' ', U'-', U'.', U'+', U'\u00E9', U'\u20AC', U'\U0001F600', U'\x02'};
    for (char32_t c : refused) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(reportOf([&] { probe::typeCharacter(width, c); }),
                  "key: " + platform::utf8(c) + " is not numeric");
        EXPECT_EQ(probe::windowText(width), "1188");
    }
    // Nothing changed, so nothing is unsaved; a digit passes and is.
    EXPECT_EQ(sizeSavePicture(*app, 300ms), 0u);
    probe::typeCharacter(width, U'5');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::windowText(width).size() == 5; }, 2s))
        << probe::windowText(width);
    EXPECT_NE(sizeSavePicture(*app), 0u);
    EXPECT_EQ(probe::messageBoxText(app->process().processId()), "");
    EXPECT_TRUE(app->process().running());
}

TEST_F(BadTyping, SizesPast32BitsAreReportedAndNeverMoveTheFrame) {
    probe::click(app->control("Auto resize is ON"));
    ASSERT_TRUE(app->waitForText("Auto resize is OFF"));

    probe::setText(width, "99999999999");
    EXPECT_EQ(reportOf([&] { probe::click(app->control("Rightsize now!")); }),
              "'99999999999' is not a valid integer value.");
    EXPECT_EQ(reportOf([&] { probe::click(button("+1", 88)); }),
              "'99999999999' is not a valid integer value.");
    EXPECT_EQ(probe::windowText(width), "99999999999");
    EXPECT_EQ(ppt->frameRect(), SizedFrame);

    // One step past the largest 32-bit width leaves a text that the resize refuses.
    probe::setText(width, "2147483647");
    EXPECT_EQ(reportOf([&] { probe::click(button("+1", 88)); }),
              "'2147483648' is not a valid integer value.");
    EXPECT_EQ(probe::windowText(width), "2147483648");
    EXPECT_EQ(ppt->frameRect(), SizedFrame);

    // Automatic resizing reports it at its next tick and moves nothing until the text is valid.
    EXPECT_EQ(reportOf([&] { probe::click(app->control("Auto resize is OFF")); }),
              "'2147483648' is not a valid integer value.");
    EXPECT_EQ(ppt->frameRect(), SizedFrame);
    probe::setText(width, "1000");
    EXPECT_TRUE(probe::waitUntil([&] { return ppt->frameRect().width() == 1000; }, 3s));
    EXPECT_EQ(probe::messageBoxText(app->process().processId()), "");
    EXPECT_TRUE(app->process().running());
}

}  // namespace
