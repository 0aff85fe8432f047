#include "platform/win32/services/win32_trace.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace win32 {

void Win32Trace::write(const std::string& line) {
    OutputDebugStringW((L"Vantrel: " + widen(line) + L"\n").c_str());
}

}  // namespace win32
