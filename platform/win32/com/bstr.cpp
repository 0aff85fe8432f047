#include "platform/win32/com/bstr.h"

#include <climits>
#include <new>

#include "platform/errors.h"

namespace win32::com {

Bstr::Bstr(const std::string& utf8) {
    if (utf8.size() > INT_MAX) throw platform::AutomationError("Text too long for automation");
    const int inLength = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, nullptr, 0);
    value_ = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (!value_) throw std::bad_alloc();
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, value_, length);
}

BSTR Bstr::release() {
    BSTR value = value_;
    value_ = nullptr;
    return value;
}

std::string utf8FromUtf16(const wchar_t* text, std::size_t length) {
    if (length == 0) return {};
    if (length > INT_MAX) throw platform::AutomationError("Text too long for automation");
    const int inLength = static_cast<int>(length);
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, inLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, inLength, &out[0], size, nullptr, nullptr);
    return out;
}

std::string utf8FromBstr(BSTR text) {
    return text ? utf8FromUtf16(text, SysStringLen(text)) : std::string();
}

}  // namespace win32::com
