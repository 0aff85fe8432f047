// BareClient.exe: the least a program can do for the same service as Vantrel, as the yardstick
// of the benchmark. No window, no user interface, raw IDispatch calls by name:
//   Ctrl+Alt+N (a thread hotkey): ActivePresentation, SlideShowWindow, View, next;
//   once a second: attach to "PowerPoint.Application" and the fourteen reads of the status line;
//   every two seconds: find "pptFrameClass" and size it back to WIDTH x HEIGHT.
// Usage: BareClient.exe WIDTH HEIGHT
#include <cstdlib>
#include <cwchar>

#include <windows.h>
#include <ole2.h>
#include <wrl/client.h>

#include "testing/bench/win32/late_bound.h"

namespace {

using bench::Value;
using Microsoft::WRL::ComPtr;

ComPtr<IDispatch> powerPoint;  // kept between ticks for the hotkey, as Vantrel keeps its own

bool textEquals(Value& value, const wchar_t* text) {
    Value converted;
    return SUCCEEDED(VariantChangeType(converted.get(), value.get(), 0, VT_BSTR)) &&
           std::wcscmp(V_BSTR(converted.get()) ? V_BSTR(converted.get()) : L"", text) == 0;
}

void statusTick() {
    static const wchar_t* const versions[] = {L"10.0", L"11.0", L"12.0", L"14.0", L"15.0", L"16.0"};
    CLSID classId;
    ComPtr<IUnknown> active;
    ComPtr<IDispatch> application;
    if (FAILED(CLSIDFromProgID(L"PowerPoint.Application", &classId)) ||
        FAILED(GetActiveObject(classId, nullptr, &active)) || FAILED(active.As(&application)))
        return;
    powerPoint = application;
    // The release table: every row reads the version afresh and compares it.
    for (const wchar_t* version : versions) {
        Value value;
        if (!bench::get(application.Get(), L"Version", value)) return;
        textEquals(value, version);
    }
    Value name, version, build, build64;
    if (!bench::get(application.Get(), L"Name", name) ||
        !bench::get(application.Get(), L"Version", version) ||
        !bench::get(application.Get(), L"build", build) ||
        FAILED(VariantChangeType(build64.get(), build.get(), 0, VT_I8)))
        return;
    Value presentationName, count;
    if (!bench::get(bench::getObject(application.Get(), L"ActivePresentation").Get(),
                    L"Name",
                    presentationName))
        return;
    bench::get(bench::getObject(bench::getObject(application.Get(), L"ActivePresentation").Get(),
                                L"Slides")
                   .Get(),
               L"Count",
               count);
}

void nextSlide() {
    ComPtr<IDispatch> view = bench::getObject(
        bench::getObject(bench::getObject(powerPoint.Get(), L"ActivePresentation").Get(),
                         L"SlideShowWindow")
            .Get(),
        L"View");
    bench::invokeByName(view.Get(), L"next", DISPATCH_METHOD, nullptr);
}

void sizeFrame(int width, int height) {
    HWND frame = FindWindowW(L"pptFrameClass", nullptr);
    RECT r;
    if (!frame || IsIconic(frame) || !GetWindowRect(frame, &r)) return;
    if (r.right - r.left != width || r.bottom - r.top != height)
        MoveWindow(frame, r.left, r.top, width, height, TRUE);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc != 3) return 2;
    const int width = std::atoi(__argv[1]), height = std::atoi(__argv[2]);
    if (FAILED(OleInitialize(nullptr))) return 1;
    RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'N');
    const UINT_PTR status = SetTimer(nullptr, 0, 1000, nullptr);
    const UINT_PTR resize = SetTimer(nullptr, 0, 2000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_HOTKEY && message.wParam == 1)
            nextSlide();
        else if (message.message == WM_TIMER && message.wParam == status)
            statusTick();
        else if (message.message == WM_TIMER && message.wParam == resize)
            sizeFrame(width, height);
        DispatchMessageW(&message);
    }
    powerPoint.Reset();
    OleUninitialize();
    return 0;
}
