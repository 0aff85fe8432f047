#pragma once
#include <string>

#include <windows.h>

#include "platform/errors.h"

namespace win32::com {

// "0x80004005": how an HRESULT appears in every error message.
std::string hresultText(HRESULT hr);

// What a failed call's HRESULT says of the server: turned away (busy), no answer in time, or a
// failure.
platform::AutomationError::Cause causeOf(HRESULT hr);

// Raises platform::AutomationError: "<what>: <the system's text> (HRESULT 0x...)", of the
// cause above.
[[noreturn]] void raise(const std::string& what, HRESULT hr);

}  // namespace win32::com
