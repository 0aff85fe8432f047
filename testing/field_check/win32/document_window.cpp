#include "testing/field_check/win32/document_window.h"

#include <memory>

#include <oleacc.h>
#include <wrl/client.h>

#include "platform/errors.h"
#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "platform/win32/text.h"
#include "testing/field_check/report/figures.h"
#include "testing/field_check/win32/hresult_text.h"
#include "testing/field_check/win32/late_call.h"
#include "testing/field_check/win32/window_search.h"

namespace fieldcheck {
namespace {

constexpr UINT AnswerWaitMs = 2000;
// The pane Microsoft documents as handing out a DocumentWindow first, then the document window
// around it.
const wchar_t* const DocumentClasses[] = {L"paneClassDC", L"mdiClass"};
// The most windows of one class asked: a frame may have several panes.
constexpr std::size_t MostOfAClass = 4;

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
    answer.className = className;
    const std::string which =
        "\"" + className + "\" " + hexText(reinterpret_cast<std::uintptr_t>(window)) + ": ";
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window,
                             WM_GETOBJECT,
                             0,
                             static_cast<LPARAM>(OBJID_NATIVEOM),
                             SMTO_ABORTIFHUNG,
                             AnswerWaitMs,
                             &result)) {
        answer.text = which + "no answer to WM_GETOBJECT within " + std::to_string(AnswerWaitMs) +
                      " ms, " + hresultText(HRESULT_FROM_WIN32(GetLastError()));
        return answer;
    }
    if (result == 0) {
        answer.text = which + "answered WM_GETOBJECT (OBJID_NATIVEOM) with 0: no object";
        return answer;
    }
    Microsoft::WRL::ComPtr<IDispatch> object;
    const HRESULT hr = ObjectFromLresult(static_cast<LRESULT>(result),
                                         IID_IDispatch,
                                         0,
                                         reinterpret_cast<void**>(object.GetAddressOf()));
    if (FAILED(hr)) {
        answer.text = which + "answered OBJID_NATIVEOM; ObjectFromLresult gave " + hresultText(hr);
        return answer;
    }
    answer.text = which + "answered OBJID_NATIVEOM with an IDispatch";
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

std::vector<DocumentWindowAnswer> askDocumentWindows(HWND frame,
                                                     const platform::AutomationRef& known) {
    std::vector<DocumentWindowAnswer> answers;
    for (const wchar_t* className : DocumentClasses) {
        const std::string name = win32::narrow(className);
        const std::vector<HWND> found = descendantsOfClass(frame, className);
        if (found.empty())
            answers.push_back(
                {name, "\"" + name + "\": none among the frame's descendants", nullptr});
        for (std::size_t i = 0; i < found.size() && i < MostOfAClass; ++i)
            answers.push_back(ask(found[i], name, known));
        if (found.size() > MostOfAClass)
            answers.push_back({name,
                               "\"" + name + "\": " + std::to_string(found.size() - MostOfAClass) +
                                   " more not asked",
                               nullptr});
    }
    return answers;
}

platform::AutomationRef firstApplication(const std::vector<DocumentWindowAnswer>& answers) {
    for (const DocumentWindowAnswer& answer : answers)
        if (answer.application) return answer.application;
    return nullptr;
}

}  // namespace fieldcheck
