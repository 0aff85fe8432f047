#include "platform/win32/services/com/bstr.h"

#include <new>

#include "platform/win32/text.h"

namespace win32::com {

Bstr::Bstr(const std::string& utf8) {
    const std::wstring text = widen(utf8);
    value_ = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!value_) throw std::bad_alloc();
}

BSTR Bstr::release() {
    BSTR value = value_;
    value_ = nullptr;
    return value;
}

std::string utf8FromBstr(BSTR text) {
    return text ? narrow(text, SysStringLen(text)) : std::string();
}

}  // namespace win32::com
