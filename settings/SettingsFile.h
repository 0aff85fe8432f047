#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/hotkey_registrar.h"
#include "platform/profile_file.h"
#include "platform/shell.h"
#include "settings/IniFile.h"

// The six values of the settings file. The size is kept as the size fields hold it, decimal
// text; it becomes a number only as it is written.
struct Settings {
    static constexpr std::uint16_t DefaultKey1 = 78;     // N
    static constexpr std::uint16_t DefaultKey2 = 80;     // P
    static constexpr std::int32_t DefaultModifiers = 3;  // Ctrl+Alt
    static constexpr std::int32_t DefaultWidth = 1188;
    static constexpr std::int32_t DefaultHeight = 720;

    std::uint16_t key1 = DefaultKey1;
    platform::RegistrationModifiers modifiers1{DefaultModifiers};
    std::uint16_t key2 = DefaultKey2;
    platform::RegistrationModifiers modifiers2{DefaultModifiers};
    std::string width = std::to_string(DefaultWidth);
    std::string height = std::to_string(DefaultHeight);
};

// Documents\Vantrel\Vantrel.ini, section "PowerPoint", one profile call per key. The path and
// the settings-file object are the program's (IniName, Ini); the object lives for one read or
// write.
class SettingsFile {
public:
    SettingsFile(platform::Shell& shell, platform::ProfileFile& profile, std::string& iniName,
                 std::unique_ptr<TIniFile>& ini)
        : shell_(shell), profile_(profile), iniName_(iniName), ini_(ini) {}

    // Locates the file, makes its folder and reads it; a value that is missing or no integer is
    // its default. Without a Documents folder the path is empty, every value is its default, and
    // no file is looked at: a path from the root of the current drive would be written where
    // nobody looks for it.
    Settings read();
    // Locates the file, makes its folder and writes the six values, each on its own: the
    // hotkeys first, then the size, so a size text that is no number raises
    // platform::ConvertError with the hotkeys written and the file's size as it was. Raises
    // platform::IniFileError when a write is refused or there is no Documents folder.
    void write(const Settings& values);
    // The hint of the save pictures, which names the file the last read or write located.
    std::string saveHint() const;

private:
    // Sets the path, and returns its folder with the trailing separator; both are empty when the
    // system names no Documents folder.
    std::string locate();

    platform::Shell& shell_;
    platform::ProfileFile& profile_;
    std::string& iniName_;
    std::unique_ptr<TIniFile>& ini_;
};
