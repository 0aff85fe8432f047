// MinimalWindow.exe: a Win32 program that opens one window and waits, the yardstick for
// Vantrel's start-up time and memory.
//   MinimalWindow.exe [--tree FILE]
// With --tree it builds the window tree described in the file (as the benchmark reads it from
// Vantrel's main window) in place of its one window, and shows it as Vantrel shows its own:
// centred, then the first tab stop takes the focus. Built twice more, so that Vantrel's start-up
// and memory can be split into libraries, window tree and the rest:
// MinimalWindowCommonControls.exe (VT_STARTS_COMMON_CONTROLS) also starts the common controls;
// MinimalWindowLibraries.exe (that and VT_STARTS_OLE_AND_SHELL) starts everything Vantrel starts
// before its window (OLE, the common controls, the shell's Documents folder). Both carry
// Vantrel's manifest, so they get the same version of the common controls; the tree's hotkey
// fields and tooltips need them.
#include <cstring>

#include <windows.h>

#include "platform/win32/handles.h"
#include "testing/bench/win32/window_tree_replay.h"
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
    const win32::CoTaskMem<wchar_t> freed(documents);
#endif
}

// The file after --tree, if there is one.
const wchar_t* treeFile() {
    static wchar_t name[MAX_PATH];
    if (__argc != 3 || std::strcmp(__argv[1], "--tree") != 0) return nullptr;
    return MultiByteToWideChar(CP_ACP, 0, __argv[2], -1, name, MAX_PATH) ? name : nullptr;
}

HWND createOneWindow(HINSTANCE instance) {
    return CreateWindowExW(0,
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
}

// As Vantrel shows its main window the first time.
void showCentredWithFocus(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    SetWindowPos(window,
                 nullptr,
                 (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2,
                 0,
                 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOW);
    if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE)) SetFocus(first);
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
    const wchar_t* tree = treeFile();
    HWND window =
        tree ? createWindowTree(tree, L"MinimalWindow", instance) : createOneWindow(instance);
    if (!window) return 1;
    if (tree)
        showCentredWithFocus(window);
    else
        ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Vantrel's loop too lets the dialog manager move between its tab stops.
        if (tree && IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
