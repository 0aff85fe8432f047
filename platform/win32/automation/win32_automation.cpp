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

namespace {

// The answers that mean the program is simply not there, as opposed to a call that failed.
bool notInstalled(HRESULT hr) { return hr == CO_E_CLASSSTRING || hr == REGDB_E_CLASSNOTREG; }
bool notRunning(HRESULT hr) { return hr == MK_E_UNAVAILABLE; }

}  // namespace

platform::AutomationRef Win32Automation::getActiveObject(const std::string& progId) {
    return activeObject(progId, true);
}

platform::AutomationRef Win32Automation::findActiveObject(const std::string& progId) {
    // Polled every second while nothing runs: no exception is made for the usual answer.
    return activeObject(progId, false);
}

platform::AutomationRef Win32Automation::activeObject(const std::string& progId, bool absentIsFailure) {
    CLSID classId;
    HRESULT hr = CLSIDFromProgID(com::Bstr(progId).get(), &classId);
    if (FAILED(hr)) {
        if (!absentIsFailure && notInstalled(hr)) return nullptr;
        com::raise("'" + progId + "' is not installed: CLSIDFromProgID failed", hr);
    }

    Microsoft::WRL::ComPtr<IUnknown> active;
    hr = GetActiveObject(classId, nullptr, &active);
    if (FAILED(hr)) {
        if (!absentIsFailure && notRunning(hr)) return nullptr;
        com::raise("'" + progId + "' is not running: GetActiveObject failed", hr);
    }

    Microsoft::WRL::ComPtr<IDispatch> dispatch;
    hr = active.As(&dispatch);
    if (FAILED(hr)) com::raise("'" + progId + "' offers no IDispatch", hr);
    return std::make_shared<DispatchObject>(std::move(dispatch));
}

}  // namespace win32
