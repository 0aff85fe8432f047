#include "settings/IniFile.h"

#include "platform/errors.h"
#include "platform/integer_text.h"

TIniFile::TIniFile(platform::ProfileFile& profile, std::string fileName)
    : profile_(profile), fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& fallback) {
    return profile_.readString(fileName_, section, ident, fallback);
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                                   std::int32_t fallback) {
    const std::string text = ReadString(section, ident, "");
    std::optional<std::int32_t> value;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        value = platform::parseHexadecimal(text.substr(2));
    else
        value = platform::parseDecimal(text);
    return value.value_or(fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
    if (!profile_.writeString(fileName_, section, ident, value))
        throw platform::IniFileError("Unable to write to " + fileName_);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident,
                            std::int32_t value) {
    WriteString(section, ident, std::to_string(value));
}
