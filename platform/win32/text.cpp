#include "platform/win32/text.h"

#include <climits>

#include <windows.h>

#include "platform/errors.h"

namespace win32 {
namespace {

int apiLength(std::size_t length) {
    if (length > INT_MAX) throw platform::Error("Text too long for the system");
    return static_cast<int>(length);
}

}  // namespace

std::wstring widen(const char* utf8, std::size_t length) {
    if (length == 0) return {};
    const int size = apiLength(length);
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8, size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, size, result.data(), wideLength);
    return result;
}

std::wstring widen(const std::string& utf8) { return widen(utf8.data(), utf8.size()); }

std::string narrow(const wchar_t* utf16, std::size_t length) {
    if (length == 0) return {};
    const int size = apiLength(length);
    const int narrowLength =
        WideCharToMultiByte(CP_UTF8, 0, utf16, size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(narrowLength), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, size, result.data(), narrowLength, nullptr, nullptr);
    return result;
}

std::string narrow(const std::wstring& utf16) { return narrow(utf16.data(), utf16.size()); }

}  // namespace win32
