#pragma once
#include <string>

#include <windows.h>

namespace win32 {

// The system's sentence for an error code or HRESULT, e.g. "Access is denied."; empty if it has
// none.
std::string systemText(DWORD code);

// "<what> failed: <the system's text> (error <code>)".
std::string errorText(const std::string& what, DWORD code);
// The same for the last error of this thread.
std::string lastErrorText(const std::string& what);

}  // namespace win32
