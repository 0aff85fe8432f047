#include "platform/win32/services/com/win32_window_automation.h"

#include <memory>

#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/com_error.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "platform/win32/services/com/waited_release.h"
#include "platform/win32/handles.h"

namespace win32::com {
namespace {

// oleacc is loaded the first time a window's object model is taken, and stays: a program found
// in the running-object table never needs it, and the program's start does not pay for the DLL.
decltype(&ObjectFromLresult) objectFromLresult() {
    static const Module oleacc(
        LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    static const auto function =
        oleacc ? reinterpret_cast<decltype(&ObjectFromLresult)>(
                     reinterpret_cast<void*>(GetProcAddress(oleacc.get(), "ObjectFromLresult")))
               : nullptr;
    return function;
}

}  // namespace

// AccessibleObjectFromWindow, the documented way for a client, takes no time limit, and none is
// documented for its wait (Wine's sends WM_GETOBJECT with SendMessageW): a hung window could hold
// this thread. So the message is sent here with one, and not at all to a window the system
// reports hung, and its answer goes to ObjectFromLresult, as AccessibleObjectFromWindow does.
platform::AutomationRef Win32WindowAutomation::nativeObjectModel(platform::WindowHandle window,
                                                                 unsigned timeoutMs) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(reinterpret_cast<HWND>(window),
                             WM_GETOBJECT,
                             0,
                             static_cast<LPARAM>(OBJID_NATIVEOM),
                             SMTO_ABORTIFHUNG,
                             timeoutMs,
                             &answer))
        return nullptr;
    // A reference is a positive value; 0 means the window hands out none, and a negative one is
    // the error the window met making it.
    const auto reference = static_cast<LRESULT>(answer);
    const auto takeObject = objectFromLresult();
    if (reference <= 0 || !takeObject) return nullptr;

    Microsoft::WRL::ComPtr<IDispatch> dispatch;
    const ReleasedWaiting<IDispatch> releaseDispatch(dispatch);
    HRESULT hr;
    {
        // Taking the object may ask its program for references: it waits as a call does.
        const CallWaker::Waiting waiting;
        hr = takeObject(
            reference, IID_IDispatch, 0, reinterpret_cast<void**>(dispatch.GetAddressOf()));
    }
    if (FAILED(hr)) raise("Taking the object model a window handed out failed", hr);
    return std::make_shared<DispatchObject>(std::move(dispatch));
}

}  // namespace win32::com
