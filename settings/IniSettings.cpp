// Loading and saving the six settings in the INI file in the Documents folder.
#include "app/Unit1.h"
#include "settings/IntegerText.h"

namespace {

const char* const Section = "PowerPoint";

std::string settingsFolder(platform::Shell& shell) {
    return shell.documentsFolder() + "\\Vantrel\\";
}

}  // namespace

void TForm1::readini() {
    IniName = settingsFolder(platform_.shell) + "Vantrel.ini";
    const std::string hint = "Save values to " + IniName;
    Button5.setHint(hint);
    Image1.setHint(hint);
    Image2.setHint(hint);
    platform_.shell.createDirectories(settingsFolder(platform_.shell));

    Ini = std::make_unique<TIniFile>(platform_.profile, IniName);
    Key1 = static_cast<std::uint16_t>(Ini->ReadInteger(Section, "key1", 78));
    Key2 = static_cast<std::uint16_t>(Ini->ReadInteger(Section, "key2", 80));
    Modifiers1 = platform::RegistrationModifiers{Ini->ReadInteger(Section, "Modifiers1", 3)};
    Modifiers2 = platform::RegistrationModifiers{Ini->ReadInteger(Section, "Modifiers2", 3)};
    Edit1.setText(std::to_string(Ini->ReadInteger(Section, "width", 1188)));
    Edit2.setText(std::to_string(Ini->ReadInteger(Section, "height", 720)));
    Button1Click();
    Ini.reset();

    Button5.setEnabled(false);
    Image1.setVisible(false);
    Image2.setVisible(false);
}

void TForm1::writeini() {
    IniName = settingsFolder(platform_.shell) + "Vantrel.ini";
    platform_.shell.createDirectories(settingsFolder(platform_.shell));

    // Released however the write ends.
    struct Release {
        ~Release() { Ini.reset(); }
    } release;
    Ini = std::make_unique<TIniFile>(platform_.profile, IniName);
    Ini->WriteInteger(Section, "key1", Key1);
    Ini->WriteInteger(Section, "Modifiers1", static_cast<std::int32_t>(Modifiers1));
    Ini->WriteInteger(Section, "key2", Key2);
    Ini->WriteInteger(Section, "Modifiers2", static_cast<std::int32_t>(Modifiers2));
    Ini->WriteInteger(Section, "width", StrToInt(Edit1.text()));
    Ini->WriteInteger(Section, "height", StrToInt(Edit2.text()));
}
