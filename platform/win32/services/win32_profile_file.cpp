#include "platform/win32/services/win32_profile_file.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace win32 {

std::string Win32ProfileFile::readString(const std::string& file, const std::string& section,
                                         const std::string& key, const std::string& fallback) {
    wchar_t buffer[maxValueLength + 1];
    const DWORD length = GetPrivateProfileStringW(widen(section).c_str(),
                                                  widen(key).c_str(),
                                                  widen(fallback).c_str(),
                                                  buffer,
                                                  static_cast<DWORD>(maxValueLength + 1),
                                                  widen(file).c_str());
    return narrow(std::wstring(buffer, length));
}

bool Win32ProfileFile::writeString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& value) {
    return WritePrivateProfileStringW(widen(section).c_str(),
                                      widen(key).c_str(),
                                      widen(value).c_str(),
                                      widen(file).c_str()) != FALSE;
}

}  // namespace win32
