#include "platform/sim/sim_profile_file.h"

#include "platform/sim/ini_format.h"

namespace sim {

std::string SimProfileFile::readString(const std::string& file, const std::string& section,
                                       const std::string& key, const std::string& fallback) {
    const auto content = files_.readFile(file);
    if (!content) return fallback;
    return iniRead(*content, section, key).value_or(fallback);
}

bool SimProfileFile::writeString(const std::string& file, const std::string& section,
                                 const std::string& key, const std::string& value) {
    const std::string content = files_.readFile(file).value_or(std::string());
    return files_.writeFile(file, iniWrite(content, section, key, value));
}

}  // namespace sim
