#pragma once
#include "platform/profile_file.h"

namespace win32 {

// The system's profile functions, with UTF-8 names, paths and values.
class Win32ProfileFile final : public platform::ProfileFile {
public:
    std::string readString(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& fallback) override;
    bool writeString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;
};

}  // namespace win32
