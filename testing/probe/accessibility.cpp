#include "testing/probe/accessibility.h"

#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include "platform/errors.h"
#include "platform/win32/services/com/bstr.h"

namespace probe {

AccessibleObject accessibleObject(platform::WindowHandle window) {
    Microsoft::WRL::ComPtr<IAccessible> object;
    // __uuidof: the import library's IID_IAccessible is a function stub, not the GUID.
    if (FAILED(AccessibleObjectFromWindow(reinterpret_cast<HWND>(window),
                                          static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(object.GetAddressOf()))) ||
        !object)
        throw platform::Error("no accessible object for the window");
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    AccessibleObject result;
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK) {
        const win32::com::Bstr owned = win32::com::Bstr::adopt(name);
        result.name = win32::com::utf8FromBstr(owned.get());
    }
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) result.role = role.lVal;
    VariantClear(&role);
    return result;
}

}  // namespace probe
