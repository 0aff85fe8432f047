#include "testing/win32/documents_folder.h"
#include "testing/win32/scratch.h"
#include "tests/program/wine/VantrelApp.h"

namespace {

using StartupTest = ProgramTest;

TEST_F(StartupTest, FirstStartShowsTheTitleCreatesTheFolderAndWritesNothing) {
    VantrelApp app;
    EXPECT_EQ(probe::windowText(app.window()), "Calvetta V2.4");
    EXPECT_TRUE(std::filesystem::is_directory(paths::settingsFolder()));
    EXPECT_FALSE(std::filesystem::exists(paths::settingsFile()));
    EXPECT_NE(app.controlOfClass("Edit", "1188"), 0u);
    EXPECT_NE(app.controlOfClass("Edit", "720"), 0u);
    app.exit();
    EXPECT_FALSE(std::filesystem::exists(paths::settingsFile()));
}

TEST_F(StartupTest, SaveWritesTheSettingsAndTheNextStartReadsThem) {
    {
        VantrelApp app;
        const probe::Window width = app.controlOfClass("Edit", "1188");
        ASSERT_NE(width, 0u);
        probe::setText(width, "1000");
        // The save picture in the right card's foot bar shows once a size changed.
        probe::Window save = 0;
        ASSERT_TRUE(probe::waitUntil(
            [&] {
                return (save = probe::childAt(app.window(), {275, 229})) &&
                       probe::rectInParent(save).width() == 18;
            },
            5s));
        probe::click(save);
        ASSERT_TRUE(
            probe::waitUntil([] { return std::filesystem::exists(paths::settingsFile()); }, 5s));
        app.exit();
    }
    EXPECT_EQ(paths::read(paths::settingsFile()),
              "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\nwidth="
              "1000\r\nheight=720\r\n");
    VantrelApp again;
    EXPECT_NE(again.controlOfClass("Edit", "1000"), 0u);
    again.exit();
}

TEST_F(StartupTest, ANonAsciiDocumentsFolderHoldsTheSettings) {
    const std::string documents =
        probe::scratchFolder().u8string() + "\\J\xC3\xBCrgen \xE6\x96\x87\xE6\xA1\xA3";
    probe::removeInsideScratch(std::filesystem::u8path(documents));
    const probe::DocumentsFolderOverride override(std::filesystem::u8path(documents));
    ASSERT_EQ(win32::Win32Shell().documentsFolder(), documents);
    paths::write(std::filesystem::u8path(documents + "\\Vantrel\\Vantrel.ini"),
                 "[PowerPoint]\r\nwidth=0x500\r\n");
    VantrelApp app;
    EXPECT_NE(app.controlOfClass("Edit", "1280"), 0u);
    app.exit();
}

}  // namespace
