#include "platform/win32/system_error.h"

#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace win32 {

std::string systemText(DWORD code) {
    wchar_t* raw = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr,
        code,
        0,
        reinterpret_cast<wchar_t*>(&raw),
        0,
        nullptr);
    const LocalMemory<wchar_t> text(raw);
    if (!text) return {};
    std::string utf8 = narrow(text.get(), length);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' '))
        utf8.pop_back();
    return utf8;
}

std::string lastErrorText(const std::string& what) { return errorText(what, GetLastError()); }

std::string errorText(const std::string& what, DWORD code) {
    const std::string sentence = systemText(code);
    return what + " failed: " + (sentence.empty() ? "no text" : sentence) + " (error " +
           std::to_string(code) + ")";
}

}  // namespace win32
