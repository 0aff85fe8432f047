#pragma once
#include <string>

#include <windows.h>

namespace win32::com {

// "0x80004005": how an HRESULT appears in every error message.
std::string hresultText(HRESULT hr);

// The answers of a server that is busy or did not answer in time, rather than a failed call.
bool isBusy(HRESULT hr);

// Raises platform::AutomationError: "<what> (HRESULT 0x...)", busy for the answers above.
[[noreturn]] void raise(const std::string& what, HRESULT hr);

}  // namespace win32::com
