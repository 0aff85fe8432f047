#pragma once
#include "platform/shell.h"

namespace win32 {

// The user's known folders and folder creation through the shell.
class Win32Shell final : public platform::Shell {
public:
    std::string documentsFolder() override;
    // Relative paths are taken from the current directory; an existing folder is success.
    bool createDirectories(const std::string& path) override;
};

}  // namespace win32
