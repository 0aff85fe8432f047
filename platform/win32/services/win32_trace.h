#pragma once
#include "platform/trace.h"

namespace win32 {

// The debugger's output (OutputDebugStringW): a debugger or a viewer of the debug output shows
// the lines, and nothing is written anywhere else.
class Win32Trace final : public platform::Trace {
public:
    void write(const std::string& line) override;
};

}  // namespace win32
