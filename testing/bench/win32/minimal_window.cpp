// MinimalWindow.exe: a Win32 program that opens one window and waits, the yardstick for
// Vantrel's start-up time, memory and file size.
//   MinimalWindow.exe [--children N]   N plain child windows in it, as many as Vantrel has
// Built twice more, so that Vantrel's start-up and memory can be split into libraries, child
// windows and the rest: MinimalWindowCommonControls.exe (VT_STARTS_COMMON_CONTROLS) also starts
// the common controls; MinimalWindowLibraries.exe (that and VT_STARTS_OLE_AND_SHELL) starts
// everything Vantrel starts before its window (OLE, the common controls, the shell's Documents
// folder).
#include <cstdlib>
#include <cstring>

#include <windows.h>
#ifdef VT_STARTS_COMMON_CONTROLS
#include <commctrl.h>
#endif
#ifdef VT_STARTS_OLE_AND_SHELL
#include <ole2.h>
#include <shlobj.h>
#endif

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void startLibraries() {
#ifdef VT_STARTS_OLE_AND_SHELL
    OleInitialize(nullptr);
#endif
#ifdef VT_STARTS_COMMON_CONTROLS
    INITCOMMONCONTROLSEX controls = {sizeof controls,
                                     ICC_HOTKEY_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
#endif
#ifdef VT_STARTS_OLE_AND_SHELL
    PWSTR documents = nullptr;
    SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents);
    CoTaskMemFree(documents);
#endif
}

int childCount() {
    return __argc == 3 && std::strcmp(__argv[1], "--children") == 0 ? std::atoi(__argv[2]) : 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    startLibraries();
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    if (!RegisterClassW(&windowClass)) return 1;
    HWND window = CreateWindowExW(0,
                                  L"MinimalWindow",
                                  L"Minimal",
                                  WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT,
                                  CW_USEDEFAULT,
                                  400,
                                  300,
                                  nullptr,
                                  nullptr,
                                  instance,
                                  nullptr);
    if (!window) return 1;
    for (int i = 0, count = childCount(); i < count; ++i)
        CreateWindowExW(0,
                        L"STATIC",
                        L"Child",
                        WS_CHILD | WS_VISIBLE,
                        4 + (i % 8) * 48,
                        4 + (i / 8) * 24,
                        44,
                        20,
                        window,
                        nullptr,
                        instance,
                        nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
