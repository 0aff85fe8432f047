#include "platform/win32/services/com/win32_automation.h"

#include <memory>

#include <windows.h>
#include <oaidl.h>
#include <oleauto.h>
#include <wrl/client.h>

#include "platform/win32/services/com/bstr.h"
#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/com_error.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "platform/win32/services/com/waited_release.h"

namespace win32::com {

namespace {

// The answers that mean the program is simply not there, as opposed to a call that failed.
bool notInstalled(HRESULT hr) { return hr == CO_E_CLASSSTRING || hr == REGDB_E_CLASSNOTREG; }
bool notRunning(HRESULT hr) { return hr == MK_E_UNAVAILABLE; }

}  // namespace

platform::AutomationRef Win32Automation::findActiveObject(const std::string& progId) {
    // Polled every second while nothing runs: no exception is made for the usual answer.
    CLSID classId;
    HRESULT hr = CLSIDFromProgID(com::Bstr(progId).get(), &classId);
    if (FAILED(hr)) {
        if (notInstalled(hr)) return nullptr;
        com::raise("'" + progId + "': CLSIDFromProgID failed", hr);
    }

    // Both references are to the running program's objects: they go under the cancel too.
    Microsoft::WRL::ComPtr<IUnknown> active;
    const com::ReleasedWaiting<IUnknown> releaseActive(active);
    {
        // The running-object table is another process's: its call may wait too.
        const com::CallWaker::Waiting waiting;
        hr = GetActiveObject(classId, nullptr, &active);
    }
    if (FAILED(hr)) {
        if (notRunning(hr)) return nullptr;
        com::raise("'" + progId + "': GetActiveObject failed", hr);
    }

    Microsoft::WRL::ComPtr<IDispatch> dispatch;
    const com::ReleasedWaiting<IDispatch> releaseDispatch(dispatch);
    {
        const com::CallWaker::Waiting waiting;
        hr = active.As(&dispatch);
    }
    if (FAILED(hr)) com::raise("'" + progId + "' offers no IDispatch", hr);
    return std::make_shared<DispatchObject>(std::move(dispatch));
}

}  // namespace win32::com
