// Save when the settings file cannot be written, through the real program: the error box names
// the file, the unsaved state stays so the user can try again, nothing else is lost, and the next
// Save after the cause is gone writes the file.
#include "testing/probe/documents_folder.h"
#include "testing/probe/file_faults.h"
#include "testing/probe/scratch.h"
#include "tests/program/wine/PowerPointBeside.h"

namespace {

const std::string Before = "[Keep]\r\nnote=1\r\n[PowerPoint]\r\nwidth=1000\r\n";
const std::string After =
    "[Keep]\r\nnote=1\r\n[PowerPoint]\r\nwidth=1100\r\nkey1=78\r\nModifiers1=3\r\nkey2="
    "80\r\nModifiers2=3\r\n"
    "height=720\r\n";

class SaveFailures : public ProgramTest {
protected:
    // The program inherits this process's current folder, the scratch folder.
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        paths::write(paths::settingsFile(), Before);
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(probe::scratchFolder());
    }
    void TearDown() override {
        if (!previousFolder_.empty()) std::filesystem::current_path(previousFolder_);
    }
    std::filesystem::path previousFolder_;

    // Changes the width from 1000 to 1100 and clicks the save picture.
    static void changeWidthAndSave(VantrelApp& app) {
        const probe::Window width = app.controlOfClass("Edit", "1000");
        ASSERT_NE(width, 0u);
        probe::setText(width, "1100");
        const probe::Window save = sizeSavePicture(app);
        ASSERT_NE(save, 0u);
        probe::click(save);
    }

    // The error box names the file; afterwards the size is still unsaved and nothing else changed.
    static void expectRefusedSave(VantrelApp& app, const std::string& path) {
        EXPECT_EQ(waitForMessageBox(app), "Unable to write to " + path + ".");
        EXPECT_TRUE(dismissMessageBox(app));
        EXPECT_NE(sizeSavePicture(app, 500ms), 0u);
        EXPECT_NE(app.controlOfClass("Edit", "1100"), 0u);
        EXPECT_NE(probe::findChildByText(app.window(), "Hotkeys are active"), 0u);
        EXPECT_TRUE(app.process().running());
    }

    static void saveAgainAndExpectTheFile(VantrelApp& app, const std::filesystem::path& file,
                                          const std::string& content = After) {
        probe::click(sizeSavePicture(app));
        EXPECT_TRUE(probe::waitUntil([&] { return paths::read(file) == content; }, 3s))
            << paths::read(file);
        EXPECT_TRUE(probe::waitUntil([&] { return sizeSavePicture(app, 0ms) == 0; }, 2s));
        EXPECT_EQ(probe::messageBoxText(app.process().processId()), "");
    }
};

const std::string Fresh =
    "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\nwidth=1100\r\nheight="
    "720\r\n";

TEST_F(SaveFailures, AReadOnlyFile) {
    const std::string file = paths::settingsFile().u8string();
    probe::setReadOnly(file, true);
    if (probe::canOpenForWriting(file)) {
        probe::setReadOnly(file, false);
        GTEST_SKIP() << probe::skip::WineAsRoot
                     << "the read-only attribute does not stop writes here";
    }
    VantrelApp app;
    changeWidthAndSave(app);
    expectRefusedSave(app, file);
    EXPECT_EQ(paths::read(paths::settingsFile()), Before);

    probe::setReadOnly(file, false);
    saveAgainAndExpectTheFile(app, paths::settingsFile());
    app.exit();
}

TEST_F(SaveFailures, AFileHeldOpenWithoutSharing) {
    VantrelApp app;
    {
        probe::ExclusiveFileHold hold(paths::settingsFile().u8string());
        changeWidthAndSave(app);
        expectRefusedSave(app, paths::settingsFile().u8string());
    }
    EXPECT_EQ(paths::read(paths::settingsFile()), Before);
    saveAgainAndExpectTheFile(app, paths::settingsFile());
    app.exit();
}

// A file named like the settings folder: neither the folder nor the settings file can be made.
TEST_F(SaveFailures, AFileWhereTheSettingsFolderShouldBe) {
    paths::clearSettingsFolder();
    paths::write(paths::settingsFolder(), "not a folder");
    VantrelApp app;
    probe::setText(app.controlOfClass("Edit", "1188"), "1100");
    probe::click(sizeSavePicture(app));
    expectRefusedSave(app, paths::settingsFile().u8string());
    EXPECT_EQ(paths::read(paths::settingsFolder()), "not a folder");

    probe::removeInsideScratch(paths::settingsFolder());
    saveAgainAndExpectTheFile(app, paths::settingsFile(), Fresh);
    app.exit();
}

// The system names no Documents folder that does not exist: Save says so, writes nothing anywhere
// (not at \Vantrel\Vantrel.ini on the current drive either) and leaves the size unsaved.
TEST_F(SaveFailures, ADocumentsFolderRemovedAfterStart) {
    const std::filesystem::path documents = probe::scratchFolder() / "vantrel-documents";
    // Where a path without the Documents folder would lead. The file may be someone's: it is
    // only looked at.
    const std::filesystem::path driveFile =
        probe::scratchFolder().root_path() / "Vantrel" / "Vantrel.ini";
    const bool driveFileBefore = std::filesystem::exists(driveFile);
    const std::string driveFileText = paths::read(driveFile);
    probe::removeInsideScratch(documents);
    {
        const probe::DocumentsFolderOverride override(documents);
        paths::write(documents / "Vantrel" / "Vantrel.ini", Before);
        VantrelApp app;
        probe::removeInsideScratch(documents);
        changeWidthAndSave(app);
        EXPECT_EQ(waitForMessageBox(app),
                  "Unable to find the Documents folder; the settings cannot be saved.");
        EXPECT_TRUE(dismissMessageBox(app));
        EXPECT_NE(sizeSavePicture(app, 500ms), 0u);
        EXPECT_NE(app.controlOfClass("Edit", "1100"), 0u);
        EXPECT_EQ(std::filesystem::exists(driveFile), driveFileBefore);
        EXPECT_EQ(paths::read(driveFile), driveFileText);
        EXPECT_FALSE(std::filesystem::exists(documents));
        EXPECT_TRUE(app.process().running());
        app.exit();
    }
}

}  // namespace
