#pragma once
#include <string>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // The current user's Documents folder without a trailing separator; empty if unknown.
    virtual std::string documentsFolder() = 0;
    // Creates the folder and any missing parents; false if it could not.
    virtual bool createDirectories(const std::string& path) = 0;
};

}  // namespace platform
