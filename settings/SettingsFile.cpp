#include "settings/SettingsFile.h"

#include "platform/errors.h"
#include "platform/integer_text.h"
#include "platform/scope_exit.h"

namespace {
const char* const Section = "PowerPoint";
}  // namespace

std::string SettingsFile::locate() {
    const std::string documents = shell_.documentsFolder();
    std::string folder = documents.empty() ? std::string() : documents + "\\Vantrel\\";
    iniName_ = folder.empty() ? std::string() : folder + "Vantrel.ini";
    return folder;
}

Settings SettingsFile::read() {
    const std::string folder = locate();
    Settings values;
    if (folder.empty()) return values;
    shell_.createDirectories(folder);
    const platform::ScopeExit release([this] { ini_.reset(); });
    ini_ = std::make_unique<TIniFile>(profile_, iniName_);
    values.key1 =
        static_cast<std::uint16_t>(ini_->ReadInteger(Section, "key1", Settings::DefaultKey1));
    values.key2 =
        static_cast<std::uint16_t>(ini_->ReadInteger(Section, "key2", Settings::DefaultKey2));
    values.modifiers1 = platform::RegistrationModifiers{
        ini_->ReadInteger(Section, "Modifiers1", Settings::DefaultModifiers)};
    values.modifiers2 = platform::RegistrationModifiers{
        ini_->ReadInteger(Section, "Modifiers2", Settings::DefaultModifiers)};
    values.width = std::to_string(ini_->ReadInteger(Section, "width", Settings::DefaultWidth));
    values.height = std::to_string(ini_->ReadInteger(Section, "height", Settings::DefaultHeight));
    return values;
}

void SettingsFile::write(const Settings& values) {
    const std::string folder = locate();
    if (folder.empty())
        throw platform::IniFileError(
            "Unable to find the Documents folder; the settings cannot be saved");
    shell_.createDirectories(folder);
    const platform::ScopeExit release([this] { ini_.reset(); });
    ini_ = std::make_unique<TIniFile>(profile_, iniName_);
    ini_->WriteInteger(Section, "key1", values.key1);
    ini_->WriteInteger(Section, "Modifiers1", static_cast<std::int32_t>(values.modifiers1));
    ini_->WriteInteger(Section, "key2", values.key2);
    ini_->WriteInteger(Section, "Modifiers2", static_cast<std::int32_t>(values.modifiers2));
    ini_->WriteInteger(Section, "width", platform::StrToInt(values.width));
    ini_->WriteInteger(Section, "height", platform::StrToInt(values.height));
}
