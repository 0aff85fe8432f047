#include "testing/field_check/win32/already_running.h"

#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

#include "platform/win32/services/com/call_waker.h"

namespace fieldcheck {

std::string whyPowerPointIsTaken() {
    if (FindWindowW(L"pptFrameClass", nullptr))
        return "PowerPoint is running (its window, of class \"pptFrameClass\", is open)";
    CLSID classId;
    if (FAILED(CLSIDFromProgID(L"PowerPoint.Application", &classId))) return {};
    Microsoft::WRL::ComPtr<IUnknown> active;
    const win32::com::CallWaker::Waiting waiting;
    if (SUCCEEDED(GetActiveObject(classId, nullptr, &active)))
        return "PowerPoint is running (PowerPoint.Application is in the running-object table)";
    return {};
}

}  // namespace fieldcheck
