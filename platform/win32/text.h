#pragma once
#include <string>

namespace win32 {

// UTF-8 in the program, UTF-16 at the Win32 API.
std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

}  // namespace win32
