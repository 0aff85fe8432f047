#include "testing/standin_server/modal_dialog.h"

#include <cstddef>

#include <windows.h>

#include "platform/errors.h"

namespace standin {
namespace {

// A dialog template in memory: DLGTEMPLATE, then no menu, the default class, the title, no items
// (no DS_SETFONT, so no font). Its words must start on a DWORD boundary, as the struct's do.
struct alignas(DWORD) OpenDialogTemplate {
    DLGTEMPLATE dialog;
    WORD menu;
    WORD windowClass;
    wchar_t title[5];
};

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: return TRUE;
        case WM_CLOSE: EndDialog(dialog, IDCANCEL); return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

bool showModalDialog() {
    OpenDialogTemplate description{};
    description.dialog.style =
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_CENTER;
    description.dialog.cx = 220;
    description.dialog.cy = 80;
    const wchar_t title[] = L"Open";
    static_assert(sizeof title == sizeof description.title, "the title fills its place");
    for (std::size_t i = 0; i < sizeof title / sizeof title[0]; ++i)
        description.title[i] = title[i];
    const INT_PTR result = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), &description.dialog, nullptr, &dialogProcedure, 0);
    if (result == -1 || result == 0)
        throw platform::Error("The stand-in's modal dialog could not be shown (error " +
                              std::to_string(GetLastError()) + ")");
    return result == IDOK;
}

}  // namespace standin
