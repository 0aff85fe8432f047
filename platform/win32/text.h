#pragma once
#include <cstddef>
#include <string>

namespace win32 {

// UTF-8 in the program, UTF-16 at the Win32 API. Lengths are explicit, so embedded NUL
// characters survive (a BSTR's, for one). A text longer than the API takes (2^31 units)
// raises platform::Error.
std::wstring widen(const char* utf8, std::size_t length);
std::wstring widen(const std::string& utf8);
std::string narrow(const wchar_t* utf16, std::size_t length);
std::string narrow(const std::wstring& utf16);

}  // namespace win32
