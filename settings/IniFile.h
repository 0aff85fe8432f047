#pragma once
#include <cstdint>
#include <string>

#include "platform/profile_file.h"

// A settings file reached through the profile functions: one call per key.
class TIniFile {
public:
    TIniFile(platform::ProfileFile& profile, std::string fileName);

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& fallback);
    // "0x" or "0X" before hexadecimal digits, else decimal; anything else gives the fallback.
    std::int32_t ReadInteger(const std::string& section, const std::string& ident,
                             std::int32_t fallback);
    // Raises IniFileError "Unable to write to <file>" when the write is refused.
    void WriteString(const std::string& section, const std::string& ident,
                     const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, std::int32_t value);

private:
    platform::ProfileFile& profile_;
    std::string fileName_;
};
