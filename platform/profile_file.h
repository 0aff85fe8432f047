#pragma once
#include <string>

namespace platform {

// The Windows profile (INI) functions: one call touches one key of one file.
class ProfileFile {
public:
    virtual ~ProfileFile() = default;
    static constexpr std::size_t maxValueLength = 2047;
    // The value (at most maxValueLength characters), or fallback when the key or file is missing.
    virtual std::string readString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& fallback) = 0;
    // Writes key=value into section, creating file and section as needed; false if refused.
    virtual bool writeString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
};

}  // namespace platform
