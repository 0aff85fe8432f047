#include "platform/win32/system_functions.h"

#include "platform/win32/handles.h"

namespace win32 {
namespace {

template <class Function>
void lookUp(HMODULE module, const char* name, Function& function) {
    if (module)
        function =
            reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

const SystemFunctions& systemFunctions() {
    // dwmapi stays loaded for the program's lifetime, as the functions from it are kept.
    static const Module dwmapi(
        LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    static const SystemFunctions functions = [] {
        SystemFunctions found;
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        lookUp(user32, "GetDpiForWindow", found.getDpiForWindow);
        lookUp(user32, "AdjustWindowRectExForDpi", found.adjustWindowRectExForDpi);
        lookUp(user32, "GetSystemMetricsForDpi", found.getSystemMetricsForDpi);
        lookUp(dwmapi.get(), "DwmSetWindowAttribute", found.dwmSetWindowAttribute);
        lookUp(GetModuleHandleW(L"comctl32.dll"), "LoadIconMetric", found.loadIconMetric);
        return found;
    }();
    return functions;
}

}  // namespace win32
