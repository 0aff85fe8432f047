#include "tests/program/sim/VantrelFixture.h"

#include "tests/case_names.h"
#include "tests/program/sim/SettingsCases.h"

#include "app/ExceptionReport.h"
#include "platform/sim/ini_format.h"
#include "settings/HotkeyCodes.h"

namespace {

using SettingsTest = VantrelTest;

TEST_F(SettingsTest, FirstStartUsesDefaultsCreatesTheFolderAndWritesNoFile) {
    start();
    EXPECT_EQ(form->Edit1.text(), "1188");
    EXPECT_EQ(form->Edit2.text(), "720");
    EXPECT_EQ(form->HotKey1.value(), platform::Shortcut{49230});
    EXPECT_EQ(form->HotKey2.value(), platform::Shortcut{49232});
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_FALSE(form->Image2.visible());
    EXPECT_FALSE(form->Button5.enabled());
    EXPECT_TRUE(sim.files().folderExists(std::string(Documents) + "\\Vantrel"));
    EXPECT_FALSE(sim.files().fileExists(SettingsPath));
    EXPECT_EQ(IniName, SettingsPath);
    EXPECT_EQ(form->Image1.hint(), std::string("Save values to ") + SettingsPath);
    EXPECT_EQ(form->Image2.hint(), form->Image1.hint());
    EXPECT_EQ(form->Button5.hint(), form->Image1.hint());
    EXPECT_EQ(Ini, nullptr);
}

TEST_F(SettingsTest, SaveWritesTheSixKeysInOrderAndHidesThePictures) {
    start();
    form->Edit1.setText("1280");
    ASSERT_TRUE(form->Image2.visible());
    form->Image2.userClick();
    EXPECT_EQ(settings(),
              "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\nwidth="
              "1280\r\nheight=720\r\n");
    EXPECT_FALSE(form->Image2.visible());
    EXPECT_FALSE(form->Button5.enabled());
    EXPECT_TRUE(sim.application().boxes().empty());
}

class ReadSettings : public VantrelTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettings, ReadsTheFileAsTheRulesSay) {
    writeSettings(GetParam().file);
    start();
    EXPECT_EQ(form->Edit1.text(), GetParam().width);
    EXPECT_EQ(form->Edit2.text(), GetParam().height);
    EXPECT_EQ(form->HotKey1.value(), GetParam().hotkey1);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadSettings, ::testing::ValuesIn(readCases()), caseName);

TEST_F(SettingsTest, OtherSectionsAndKeysSurviveASave) {
    writeSettings(
        "; presenter "
        "notes\r\n[Display]\r\nmonitor=2\r\n[PowerPoint]\r\nHEIGHT=600\r\ncolour=red\r\n[Last]"
        "\r\nx=1\r\n");
    start();
    form->Edit1.setText("1024");
    form->Image2.userClick();

    const std::string file = settings();
    EXPECT_EQ(file.rfind("; presenter notes\r\n[Display]\r\nmonitor=2\r\n[PowerPoint]\r\n", 0), 0u)
        << file;
    EXPECT_NE(file.find("colour=red\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("[Last]\r\nx=1\r\n"), std::string::npos) << file;
    const std::pair<const char*, const char*> expected[] = {{"key1", "78"},
                                                            {"Modifiers1", "3"},
                                                            {"key2", "80"},
                                                            {"Modifiers2", "3"},
                                                            {"width", "1024"},
                                                            {"height", "600"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sim::iniRead(file, "PowerPoint", key).value_or("<missing>"), value) << key;
    EXPECT_EQ(sim::iniRead(file, "Last", "x").value_or("<missing>"), "1");
}

TEST_F(SettingsTest, ARefusedWriteKeepsEarlierKeysAndIsReported) {
    writeSettings("[PowerPoint]\r\nwidth=800\r\n");
    start();
    sim.files().setReadOnly(SettingsPath, true);
    form->Edit1.setText("1024");
    form->Image2.userClick();

    ASSERT_EQ(boxTexts(),
              std::vector<std::string>{std::string("Unable to write to ") + SettingsPath + "."});
    EXPECT_EQ(sim.application().boxes()[0].kind, sim::SimApplication::Box::Kind::Error);
    EXPECT_EQ(sim.application().boxes()[0].caption, "Calvetta V2.4");
    EXPECT_EQ(settings(), "[PowerPoint]\r\nwidth=800\r\n");
    // The hotkeys were re-registered before the write; the save state stays for another try.
    EXPECT_TRUE(form->controlpptx.checked());
    EXPECT_TRUE(form->Image2.visible());
    EXPECT_TRUE(form->Button5.enabled());
    EXPECT_EQ(Ini, nullptr);

    sim.files().setReadOnly(SettingsPath, false);
    form->Image2.userClick();
    EXPECT_EQ(sim::iniRead(settings(), "PowerPoint", "width").value_or(""), "1024");
    EXPECT_FALSE(form->Image2.visible());
}

TEST_F(SettingsTest, AnEmptyWidthAtSaveWritesTheHotkeysThenReportsTheConversion) {
    writeSettings("[PowerPoint]\r\nwidth=800\r\nheight=600\r\n");
    start();
    form->Edit1.setText("");
    form->Image2.userClick();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"'' is not a valid integer value."});
    EXPECT_EQ(settings(),
              "[PowerPoint]\r\nwidth=800\r\nheight=600\r\nkey1=78\r\nModifiers1=3\r\nkey2="
              "80\r\nModifiers2=3\r\n");
}

// Without a Documents folder there is no settings file: nothing is read, made or written, not
// even at the root of the current drive, where the path would start without that folder.
TEST_F(SettingsTest, WithoutADocumentsFolderStartUpTakesTheDefaultsAndTouchesNothing) {
    sim.shell().setDocumentsFolder("");
    start();
    EXPECT_EQ(form->Edit1.text(), "1188");
    EXPECT_EQ(form->Edit2.text(), "720");
    EXPECT_EQ(form->HotKey1.value(), platform::Shortcut{49230});
    EXPECT_EQ(form->HotKey2.value(), platform::Shortcut{49232});
    EXPECT_FALSE(form->Image2.visible());
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_FALSE(sim.files().folderExists("\\Vantrel"));
    EXPECT_EQ(Ini, nullptr);
}

TEST_F(SettingsTest, WithoutADocumentsFolderSaveSaysSoAndKeepsEverythingForAnotherTry) {
    const std::string atTheRoot = "\\Vantrel\\Vantrel.ini";
    sim.files().putFile(atTheRoot, "[PowerPoint]\r\nwidth=640\r\n");
    sim.shell().setDocumentsFolder("");
    start();
    EXPECT_EQ(form->Edit1.text(), "1188");
    form->Button4.userClick();  // hotkeys off: Save turns them on before it writes
    form->HotKey1.userPress('M', platform::FieldModifiers::Ctrl | platform::FieldModifiers::Alt);
    form->Edit1.setText("1300");
    form->Image2.userClick();

    ASSERT_EQ(boxTexts(),
              std::vector<std::string>{
                  "Unable to find the Documents folder; the settings cannot be saved."});
    EXPECT_EQ(sim.application().boxes()[0].kind, sim::SimApplication::Box::Kind::Error);
    EXPECT_EQ(sim.application().boxes()[0].caption, "Calvetta V2.4");
    EXPECT_TRUE(form->controlpptx.checked());
    EXPECT_TRUE(sim.hotkeys().press(
        platform::RegistrationModifiers::Ctrl | platform::RegistrationModifiers::Alt, 'M'));
    EXPECT_EQ(sim.hotkeys().registered().size(), 2u);
    EXPECT_TRUE(form->Button5.enabled());
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_TRUE(form->Image2.visible());
    EXPECT_EQ(form->Edit1.text(), "1300");
    EXPECT_EQ(Ini, nullptr);
    EXPECT_EQ(sim.files().readFile(atTheRoot), "[PowerPoint]\r\nwidth=640\r\n");
    EXPECT_FALSE(sim.files().folderExists(std::string(Documents) + "\\Vantrel"));

    // Once the system names the folder again, the next Save writes there.
    sim.shell().setDocumentsFolder(Documents);
    sim.application().clearBoxes();
    form->Image2.userClick();
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_FALSE(form->Image2.visible());
    EXPECT_EQ(sim::iniRead(settings(), "PowerPoint", "width").value_or("<missing>"), "1300");
    EXPECT_EQ(sim::iniRead(settings(), "PowerPoint", "key1").value_or("<missing>"), "77");
}

TEST_F(SettingsTest, NonAsciiDocumentsFolder) {
    const std::string documents = "C:\\users\\J\xC3\xBCrgen\\\xE6\x96\x87\xE6\xA1\xA3";
    sim.shell().setDocumentsFolder(documents);
    sim.files().putFolder(documents + "\\Vantrel");
    sim.files().putFile(documents + "\\Vantrel\\Vantrel.ini", "[PowerPoint]\r\nwidth=640\r\n");
    start();
    EXPECT_EQ(form->Edit1.text(), "640");
    form->Edit2.setText("480");
    form->Image2.userClick();
    EXPECT_EQ(sim::iniRead(sim.files().readFile(documents + "\\Vantrel\\Vantrel.ini").value_or(""),
                           "PowerPoint",
                           "height")
                  .value_or(""),
              "480");
}

TEST(ExceptionReport, AppendsAFullStopAfterCharactersAboveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Unable to write to C:\\x.ini", "Unable to write to C:\\x.ini."},
        {"Ends with a stop.", "Ends with a stop."},
        {"Ends with a bang!", "Ends with a bang!"},
        {"Ends with a dash-", "Ends with a dash-"},
        {"Ends with a slash/", "Ends with a slash/."},
        {"Ends with 7", "Ends with 7."},
        {"J\xC3\xBCrgen \xC3\xBC", "J\xC3\xBCrgen \xC3\xBC."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(exceptionReportText(message), shown) << message;
}

}  // namespace
