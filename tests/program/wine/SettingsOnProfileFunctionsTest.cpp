// The program's settings, read and written by the system's profile functions on real files.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/case_names.h"
#include "tests/program/sim/SettingsCases.h"
#include "tests/program/wine/RealProfilePlatform.h"
#include "tests/program/wine/VantrelApp.h"
#include "app/Unit1.h"
#include "app/Vantrel.h"
#include "platform/sim/sim_platform.h"
#include "platform/win32/services/win32_profile_file.h"
#include "testing/probe/scratch.h"

namespace {

class ProfileFunctions : public ::testing::TestWithParam<ReadCase> {
protected:
    RealProfilePlatform real{probe::scratchFolder() / "vantrel-profile"};
    sim::SimPlatform& sim = real.sim();
    platform::Platform& mixed = real.platform();
    std::filesystem::path file() const { return real.settingsFile(); }
};

TEST_P(ProfileFunctions, ReadTheFileAsTheRulesSay) {
    paths::write(file(), GetParam().file);
    const auto form = createMainWindow(mixed);
    EXPECT_EQ(form->Edit1.text(), GetParam().width);
    EXPECT_EQ(form->Edit2.text(), GetParam().height);
    EXPECT_EQ(form->HotKey1.value(), GetParam().hotkey1);
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileFunctions, ::testing::ValuesIn(readCases()), caseName);

TEST_F(ProfileFunctions, FirstStartCreatesTheFolderAndSaveWritesTheKeys) {
    const auto form = createMainWindow(mixed);
    EXPECT_TRUE(std::filesystem::is_directory(file().parent_path()));
    EXPECT_FALSE(std::filesystem::exists(file()));
    form->Edit1.setText("1280");
    form->Image2.userClick();
    EXPECT_EQ(paths::read(file()),
              "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\nwidth="
              "1280\r\nheight=720\r\n");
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
