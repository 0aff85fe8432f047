#include "testing/field_check/win32/document_window.h"

#include <memory>

#include <oleacc.h>
#include <wrl/client.h>

#include "platform/errors.h"
#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "testing/field_check/win32/hresult_text.h"
#include "testing/field_check/win32/late_call.h"
#include "testing/field_check/win32/window_search.h"

namespace fieldcheck {
namespace {

constexpr UINT AnswerWaitMs = 2000;
const wchar_t* const DocumentClasses[] = {L"mdiClass", L"paneClassDC"};

// Whether two interface pointers of this apartment are one object: COM's identity is the
// IUnknown a QueryInterface gives, proxies included.
bool sameObject(IDispatch* a, IDispatch* b) {
    Microsoft::WRL::ComPtr<IUnknown> first, second;
    const win32::com::CallWaker::Waiting waiting;
    return SUCCEEDED(a->QueryInterface(IID_PPV_ARGS(&first))) &&
           SUCCEEDED(b->QueryInterface(IID_PPV_ARGS(&second))) && first == second;
}

DocumentWindowAnswer ask(HWND window, const std::string& className,
                         const platform::AutomationRef& known) {
    DocumentWindowAnswer answer;
    const std::string which = "the document window (\"" + className + "\")";
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window,
                             WM_GETOBJECT,
                             0,
                             static_cast<LPARAM>(OBJID_NATIVEOM),
                             SMTO_ABORTIFHUNG,
                             AnswerWaitMs,
                             &result)) {
        answer.text = which + " gave no answer to WM_GETOBJECT within " +
                      std::to_string(AnswerWaitMs) + " ms (error " +
                      std::to_string(GetLastError()) + ")";
        return answer;
    }
    if (result == 0) {
        answer.text = which + " answered WM_GETOBJECT (OBJID_NATIVEOM) with 0: no object";
        return answer;
    }
    Microsoft::WRL::ComPtr<IDispatch> object;
    const HRESULT hr = ObjectFromLresult(static_cast<LRESULT>(result),
                                         IID_IDispatch,
                                         0,
                                         reinterpret_cast<void**>(object.GetAddressOf()));
    if (FAILED(hr)) {
        answer.text = which + " answered OBJID_NATIVEOM; ObjectFromLresult gave " + hresultText(hr);
        return answer;
    }
    answer.text = which + " answered OBJID_NATIVEOM with an IDispatch";
    try {
        const auto document = std::make_shared<win32::com::DispatchObject>(object);
        platform::AutomationRef application = document->getObject("Application");
        answer.text += "; its Application works: Name \"" + application->get("Name").toText() +
                       "\", Version " + application->get("Version").toText();
        if (known)
            answer.text += sameObject(dispatchOf(application), dispatchOf(known))
                               ? ", the same object the running-object table gives"
                               : ", not the object the running-object table gives";
        answer.application = std::move(application);
    } catch (const platform::Error& failure) {
        answer.text += "; its Application failed: " + std::string(failure.what());
    }
    return answer;
}

}  // namespace

DocumentWindowAnswer askDocumentWindow(HWND frame, const platform::AutomationRef& known) {
    for (const wchar_t* className : DocumentClasses) {
        const std::vector<HWND> found = descendantsOfClass(frame, className);
        if (!found.empty()) return ask(found.front(), classOf(found.front()), known);
    }
    return {
        "no document window (no \"mdiClass\" or \"paneClassDC\" among the frame's "
        "descendants)",
        nullptr};
}

}  // namespace fieldcheck
