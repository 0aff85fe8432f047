#include "platform/win32/automation/win32_automation.h"

#include <memory>

#include <windows.h>
#include <oaidl.h>
#include <oleauto.h>
#include <wrl/client.h>

#include "platform/win32/automation/bstr.h"
#include "platform/win32/automation/com_error.h"
#include "platform/win32/automation/dispatch_object.h"

namespace win32 {

platform::AutomationRef Win32Automation::getActiveObject(const std::string& progId) {
    CLSID classId;
    HRESULT hr = CLSIDFromProgID(com::Bstr(progId).get(), &classId);
    if (FAILED(hr)) com::raise("'" + progId + "' is not installed: CLSIDFromProgID failed", hr);

    Microsoft::WRL::ComPtr<IUnknown> active;
    hr = GetActiveObject(classId, nullptr, &active);
    if (FAILED(hr)) com::raise("'" + progId + "' is not running: GetActiveObject failed", hr);

    Microsoft::WRL::ComPtr<IDispatch> dispatch;
    hr = active.As(&dispatch);
    if (FAILED(hr)) com::raise("'" + progId + "' offers no IDispatch", hr);
    return std::make_shared<DispatchObject>(std::move(dispatch));
}

}  // namespace win32
