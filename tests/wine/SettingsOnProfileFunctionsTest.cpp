// The program's settings, read and written by the system's profile functions on real files.
#include <gtest/gtest.h>

#include <filesystem>

#include "../sim/SettingsCases.h"
#include "VantrelApp.h"
#include "app/Unit1.h"
#include "app/Vantrel.h"
#include "platform/sim/sim_platform.h"
#include "platform/win32/profile.h"

namespace {

// Documents is a scratch folder; folders are made by the shell.
class ScratchShell : public platform::Shell {
public:
    explicit ScratchShell(std::string documents) : documents_(std::move(documents)) {}
    std::string documentsFolder() override { return documents_; }
    bool createDirectories(const std::string& path) override { return real_.createDirectories(path); }

private:
    std::string documents_;
    win32::Win32Shell real_;
};

class ProfileFunctions : public ::testing::TestWithParam<ReadCase> {
protected:
    const std::filesystem::path documents = std::filesystem::temp_directory_path() / "vantrel-profile";
    sim::SimPlatform sim;
    ScratchShell shell{documents.u8string()};
    win32::Win32Profile profile;
    platform::Platform mixed{sim.application(), sim.windows(), shell, profile, sim.automation(),
                             sim.hotkeys(), sim.clock(), sim.tray(), sim.host()};
    std::filesystem::path file() const { return documents / "Vantrel" / "Vantrel.ini"; }

    void SetUp() override { std::filesystem::remove_all(documents); }
};

TEST_P(ProfileFunctions, ReadTheFileAsTheRulesSay) {
    paths::write(file(), GetParam().file);
    const auto form = createMainWindow(mixed);
    EXPECT_EQ(form->Edit1.text(), GetParam().width);
    EXPECT_EQ(form->Edit2.text(), GetParam().height);
    EXPECT_EQ(form->HotKey1.value(), GetParam().hotKey1);
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileFunctions, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileFunctions, FirstStartCreatesTheFolderAndSaveWritesTheKeys) {
    const auto form = createMainWindow(mixed);
    EXPECT_TRUE(std::filesystem::is_directory(documents / "Vantrel"));
    EXPECT_FALSE(std::filesystem::exists(file()));
    form->Edit1.setText("1280");
    form->Image2.userClick();
    EXPECT_EQ(paths::read(file()),
              "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\nwidth=1280\r\nheight=720\r\n");
}

TEST_F(ProfileFunctions, ARefusedWriteIsReportedWithThePath) {
    const auto form = createMainWindow(mixed);
    // A folder where the file should be: the profile functions cannot write it.
    std::filesystem::create_directories(file());
    form->Edit1.setText("1280");
    form->Image2.userClick();
    ASSERT_EQ(sim.application().boxes().size(), 1u);
    EXPECT_EQ(sim.application().boxes()[0].text, "Unable to write to " + IniName + ".");
    EXPECT_TRUE(form->Image2.visible());
}

}  // namespace
