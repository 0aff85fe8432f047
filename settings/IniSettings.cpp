// Loading and saving the six settings in the INI file in the Documents folder.
#include <optional>

#include "app/Unit1.h"
#include "platform/errors.h"
#include "settings/IntegerText.h"

namespace {

const char* const Section = "PowerPoint";

// The folder of the settings file, with its trailing separator; nothing when the system names no
// Documents folder. The file is then nowhere: a path from the root of the current drive would be
// written where nobody looks for it.
std::optional<std::string> settingsFolder(platform::Shell& shell) {
    const std::string documents = shell.documentsFolder();
    if (documents.empty()) return std::nullopt;
    return documents + "\\Vantrel\\";
}

}  // namespace

void TForm1::readini() {
    const std::optional<std::string> folder = settingsFolder(platform_.shell);
    IniName = folder ? *folder + "Vantrel.ini" : std::string();
    const std::string hint = "Save values to " + IniName;
    Button5.setHint(hint);
    Image1.setHint(hint);
    Image2.setHint(hint);

    // Without a settings file every value is its default, and no file is looked at.
    if (folder) {
        platform_.shell.createDirectories(*folder);
        Ini = std::make_unique<TIniFile>(platform_.profile, IniName);
    }
    const auto read = [](const char* key, std::int32_t fallback) {
        return Ini ? Ini->ReadInteger(Section, key, fallback) : fallback;
    };
    Key1 = static_cast<std::uint16_t>(read("key1", 78));
    Key2 = static_cast<std::uint16_t>(read("key2", 80));
    Modifiers1 = platform::RegistrationModifiers{read("Modifiers1", 3)};
    Modifiers2 = platform::RegistrationModifiers{read("Modifiers2", 3)};
    Edit1.setText(std::to_string(read("width", 1188)));
    Edit2.setText(std::to_string(read("height", 720)));
    Button1Click();
    Ini.reset();

    Button5.setEnabled(false);
    Image1.setVisible(false);
    Image2.setVisible(false);
}

void TForm1::writeini() {
    const std::optional<std::string> folder = settingsFolder(platform_.shell);
    IniName = folder ? *folder + "Vantrel.ini" : std::string();
    if (!folder)
        throw platform::IniFileError(
            "Unable to find the Documents folder; the settings cannot be saved");
    platform_.shell.createDirectories(*folder);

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
