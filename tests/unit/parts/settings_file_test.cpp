// The settings file's own rules: the six values as one struct, their defaults, and the order of
// the writes when the size is no number.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/sim/sim_platform.h"
#include "settings/SettingsFile.h"

namespace {

using platform::RegistrationModifiers;

const char* const SettingsPath = R"(C:\Users\Presenter\Documents\Vantrel\Vantrel.ini)";

class SettingsFileTest : public testing::Test {
protected:
    sim::SimPlatform sim;
    std::string iniName;
    std::unique_ptr<TIniFile> ini;
    SettingsFile file{sim.shell(), sim.profile(), iniName, ini};
};

TEST_F(SettingsFileTest, WithoutAFileEveryValueIsItsDefaultAndNothingIsWritten) {
    const Settings read = file.read();
    EXPECT_EQ(read.key1, 78);
    EXPECT_EQ(read.modifiers1, RegistrationModifiers{3});
    EXPECT_EQ(read.key2, 80);
    EXPECT_EQ(read.modifiers2, RegistrationModifiers{3});
    EXPECT_EQ(read.width, "1188");
    EXPECT_EQ(read.height, "720");
    EXPECT_EQ(iniName, SettingsPath);
    EXPECT_TRUE(sim.files().folderExists("C:\\Users\\Presenter\\Documents\\Vantrel"));
    EXPECT_FALSE(sim.files().fileExists(SettingsPath));
    EXPECT_FALSE(ini);  // released after the read
}

TEST_F(SettingsFileTest, WhatIsWrittenIsReadBack) {
    const Settings written{
        0x75, RegistrationModifiers{6}, 0x21, RegistrationModifiers::None, "1920", "1080"};
    file.write(written);
    EXPECT_EQ(sim.files().readFile(SettingsPath),
              "[PowerPoint]\r\nkey1=117\r\nModifiers1=6\r\nkey2=33\r\nModifiers2=0\r\n"
              "width=1920\r\nheight=1080\r\n");
    const Settings read = file.read();
    EXPECT_EQ(read.key1, written.key1);
    EXPECT_EQ(read.modifiers1, written.modifiers1);
    EXPECT_EQ(read.key2, written.key2);
    EXPECT_EQ(read.modifiers2, written.modifiers2);
    EXPECT_EQ(read.width, written.width);
    EXPECT_EQ(read.height, written.height);
}

// The hotkeys are written before the size is converted: a size that is no number leaves them
// written and the file's size as it was.
TEST_F(SettingsFileTest, ASizeThatIsNoNumberIsReportedAfterTheHotkeysAreWritten) {
    sim.files().putFile(SettingsPath, "[PowerPoint]\r\nwidth=1000\r\nheight=700\r\n");
    Settings values;
    values.key1 = 65;
    values.width = "";
    try {
        file.write(values);
        ADD_FAILURE() << "an empty width was written";
    } catch (const platform::ConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(sim.files().readFile(SettingsPath),
              "[PowerPoint]\r\nwidth=1000\r\nheight=700\r\nkey1=65\r\nModifiers1=3\r\nkey2=80\r\n"
              "Modifiers2=3\r\n");
    EXPECT_FALSE(ini);
}

TEST_F(SettingsFileTest, WithoutADocumentsFolderNoFileIsTouched) {
    sim.shell().setDocumentsFolder("");
    EXPECT_EQ(file.read().width, "1188");
    EXPECT_EQ(iniName, "");
    EXPECT_THROW(file.write(Settings{}), platform::IniFileError);
    EXPECT_FALSE(sim.files().folderExists("\\Vantrel"));
}

}  // namespace
