#include "settings/SettingsFile.h"

#include "platform/errors.h"
#include "platform/integer_text.h"
#include "platform/scope_exit.h"

namespace {

const char* const Section = "PowerPoint";

// The six keys of the section, in the order they are written, each with its default: how the
// integer read goes into the settings, and which integer the settings give to write. The size is
// converted only as it is written, so a size text that is no number raises with the hotkeys
// written and the file's size as it was.
struct Key {
    const char* name;
    std::int32_t fallback;
    void (*store)(Settings& values, std::int32_t read);
    std::int32_t (*toWrite)(const Settings& values);
};

const Key Keys[] = {
    {"key1",
     Settings::DefaultKey1,
     [](Settings& values, std::int32_t read) { values.key1 = static_cast<std::uint16_t>(read); },
     [](const Settings& values) { return std::int32_t{values.key1}; }},
    {"Modifiers1",
     Settings::DefaultModifiers,
     [](Settings& values, std::int32_t read) {
         values.modifiers1 = platform::RegistrationModifiers{read};
     },
     [](const Settings& values) { return static_cast<std::int32_t>(values.modifiers1); }},
    {"key2",
     Settings::DefaultKey2,
     [](Settings& values, std::int32_t read) { values.key2 = static_cast<std::uint16_t>(read); },
     [](const Settings& values) { return std::int32_t{values.key2}; }},
    {"Modifiers2",
     Settings::DefaultModifiers,
     [](Settings& values, std::int32_t read) {
         values.modifiers2 = platform::RegistrationModifiers{read};
     },
     [](const Settings& values) { return static_cast<std::int32_t>(values.modifiers2); }},
    {"width",
     Settings::DefaultWidth,
     [](Settings& values, std::int32_t read) { values.width = std::to_string(read); },
     [](const Settings& values) { return platform::StrToInt(values.width); }},
    {"height",
     Settings::DefaultHeight,
     [](Settings& values, std::int32_t read) { values.height = std::to_string(read); },
     [](const Settings& values) { return platform::StrToInt(values.height); }},
};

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
    for (const Key& key : Keys)
        key.store(values, ini_->ReadInteger(Section, key.name, key.fallback));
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
    for (const Key& key : Keys) ini_->WriteInteger(Section, key.name, key.toWrite(values));
}

std::string SettingsFile::saveHint() const { return "Save values to " + iniName_; }
