// Save when the settings file cannot be written: the report, the state it leaves for another
// try, nothing else lost, and the next Save once the cause is gone.
#include "tests/program/sim/VantrelFixture.h"

#include <functional>

#include "tests/case_names.h"
#include "tests/reliability/sim/SettingsFileText.h"
#include "platform/sim/ini_format.h"

namespace {

constexpr auto CtrlAlt =
    platform::RegistrationModifiers::Ctrl | platform::RegistrationModifiers::Alt;

const std::string OldFile =
    "; kept\r\n[Display]\r\nmonitor=2\r\n[PowerPoint]\r\nwidth=800\r\ncolour=red\r\n[Last]\r\nx=1";

struct Paths {
    std::string users, documents, folder, file;
};

struct Cause {
    const char* name;
    std::function<void(sim::SimFileSystem&, const Paths&)> arise;
    std::function<void(sim::SimFileSystem&, const Paths&)> goAway;
};

void PrintTo(const Cause& c, std::ostream* os) { *os << c.name; }

const Cause Causes[] = {
    {"read_only_file",
     [](sim::SimFileSystem& f, const Paths& p) { f.setReadOnly(p.file, true); },
     [](sim::SimFileSystem& f, const Paths& p) { f.setReadOnly(p.file, false); }},
    // The folder went away with the file, and nothing may be created where it was.
    {"documents_folder_missing",
     [](sim::SimFileSystem& f, const Paths& p) {
         f.remove(p.file);
         f.remove(p.folder);
         f.remove(p.documents);
         f.setReadOnly(p.users, true);
     },
     [](sim::SimFileSystem& f, const Paths& p) { f.setReadOnly(p.users, false); }},
    {"documents_folder_not_writable",
     [](sim::SimFileSystem& f, const Paths& p) {
         f.setReadOnly(p.documents, true);
         f.setReadOnly(p.folder, true);
     },
     [](sim::SimFileSystem& f, const Paths& p) {
         f.setReadOnly(p.documents, false);
         f.setReadOnly(p.folder, false);
     }},
};

class SaveFailures : public VantrelTest, public ::testing::WithParamInterface<Cause> {};

TEST_P(SaveFailures, ReportThePathAndLeaveEverythingForAnotherTry) {
    const Cause& cause = GetParam();
    const Paths paths{
        "C:\\Users\\Presenter", Documents, std::string(Documents) + "\\Vantrel", SettingsPath};
    writeSettings(OldFile);
    start();
    form->Button4.userClick();  // hotkeys off: Save must bring them back
    ASSERT_FALSE(form->controlpptx.checked());
    form->HotKey1.userPress('M', platform::FieldModifiers::Ctrl | platform::FieldModifiers::Alt);
    form->Edit1.setText("1300");
    ASSERT_TRUE(form->Image1.visible());
    ASSERT_TRUE(form->Image2.visible());
    const std::optional<std::string> before = sim.files().readFile(SettingsPath);

    cause.arise(sim.files(), paths);
    form->Image2.userClick();

    ASSERT_EQ(boxTexts(),
              std::vector<std::string>{std::string("Unable to write to ") + SettingsPath + "."});
    EXPECT_EQ(sim.application().boxes()[0].kind, sim::SimApplication::Box::Kind::Error);
    // The hotkeys were registered again from the fields before the write.
    EXPECT_TRUE(form->controlpptx.checked());
    EXPECT_EQ(form->Button4.caption(), "Hotkeys not active");
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'M'));
    EXPECT_FALSE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'P'));
    EXPECT_EQ(sim.hotkeys().registered().size(), 2u);
    // What was not saved stays marked, and the fields keep what the user typed.
    EXPECT_TRUE(form->Button5.enabled());
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_TRUE(form->Image2.visible());
    EXPECT_EQ(form->Edit1.text(), "1300");
    EXPECT_EQ(Ini, nullptr);
    // The file is as it was, or still absent.
    const std::optional<std::string> now = sim.files().readFile(SettingsPath);
    if (sim.files().folderExists(Documents)) {
        EXPECT_EQ(now, before);
    } else {
        EXPECT_EQ(now, std::nullopt);
    }

    cause.goAway(sim.files(), paths);
    sim.application().clearBoxes();
    form->Image1.userClick();
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_FALSE(form->Button5.enabled());
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_FALSE(form->Image2.visible());
    const std::string saved = settings();
    EXPECT_EQ(sim::iniRead(saved, "PowerPoint", "width").value_or("<missing>"), "1300");
    EXPECT_EQ(sim::iniRead(saved, "PowerPoint", "key1").value_or("<missing>"), "77");
    if (now) {
        EXPECT_TRUE(keepsEverythingElse(OldFile, saved)) << saved;
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveFailures, ::testing::ValuesIn(Causes), caseName);

}  // namespace
