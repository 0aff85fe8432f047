// The real program from the keyboard and as a screen reader sees it: the edit shortcuts in the
// size fields.
#include "tests/program/wine/VantrelApp.h"

#include "testing/standin_server/standin_process.h"

namespace {

const std::string FoundLine =
    "Found Microsoft PowerPoint - (Version 16.0, build 17328, Office 2016, 2019, 365)";
constexpr int Ctrl = 2;

std::vector<std::string> standInArgs() {
    return {"--name",
            "Microsoft PowerPoint",
            "--version",
            "16.0",
            "--build",
            "17328",
            "--presentation",
            "Keynote.pptx:12",
            "--rect",
            "60,40,800,600"};
}

class KeyboardAndScreenReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(paths::settingsFolder());
        ppt = std::make_unique<testsupport::StandInProcess>(standInArgs());
    }

    void startVantrel() {
        app = std::make_unique<VantrelApp>();
        ASSERT_TRUE(app->waitForText(FoundLine, 3s));
        width = app->controlOfClass("Edit", "1188");
        height = app->controlOfClass("Edit", "720");
        ASSERT_NE(width, 0u);
        ASSERT_NE(height, 0u);
        probe::bringToForeground(app->window());
        ASSERT_TRUE(probe::waitUntil([&] { return focused() != 0; }, 3s));
    }

    probe::Window focused() const { return probe::focusedWindow(app->window()); }

    bool noBox() const { return probe::messageBoxText(app->process().processId()).empty(); }

    std::unique_ptr<testsupport::StandInProcess> ppt;
    std::unique_ptr<VantrelApp> app;
    probe::Window width = 0, height = 0;
};

TEST_F(KeyboardAndScreenReadersTest, TheEditShortcutsWorkInASizeFieldWithoutABox) {
    startVantrel();
    // Off, so that a size left invalid on the way is not reported by the timer.
    probe::click(app->control("Auto resize is ON"));
    ASSERT_TRUE(app->waitForText("Auto resize is OFF"));
    ASSERT_TRUE(probe::waitUntil([&] { return focused() == width; }, 2s));
    using Selection = std::pair<int, int>;

    probe::pressKeys(Ctrl, 'A');
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            return probe::editSelection(width) == Selection{0, 4};
        },
        2s));
    probe::setClipboardText("");
    probe::pressKeys(Ctrl, 'C');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::clipboardText() == "1188"; }, 2s));
    probe::pressKeys(Ctrl, 'X');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::windowText(width).empty(); }, 2s));
    probe::pressKeys(Ctrl, 'Z');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::windowText(width) == "1188"; }, 2s));
    probe::setClipboardText("12a");
    probe::pressKeys(Ctrl, 'A');
    probe::pressKeys(Ctrl, 'V');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::windowText(width) == "12a"; }, 2s))
        << probe::windowText(width);
    EXPECT_TRUE(noBox()) << probe::messageBoxText(app->process().processId());

    // The character Ctrl+A types selects all by itself (Wine's edit box only knows the key).
    probe::selectInEdit(width, 1, 1);
    probe::typeCharacter(width, 0x01);
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            return probe::editSelection(width) == Selection{0, 3};
        },
        2s));

    // What was pasted is checked where it is used, as typed text is.
    probe::click(app->control("Rightsize now!"));
    std::string box;
    EXPECT_TRUE(probe::waitUntil(
        [&] { return !(box = probe::messageBoxText(app->process().processId())).empty(); }, 3s));
    EXPECT_EQ(box, "'12a' is not a valid integer value.");
    EXPECT_TRUE(probe::dismissMessageBox(app->process().processId()));
}

}  // namespace
