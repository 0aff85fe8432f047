#include "testing/field_check/win32/console.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace fieldcheck {

void print(const std::string& text) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!out || out == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(out, &mode)) {
        const std::wstring wide = win32::widen(text);
        WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

void holdOwnWindowOpen() {
    DWORD mode = 0;
    DWORD processes[2] = {};
    if (!GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
        GetConsoleProcessList(processes, 2) != 1)
        return;
    print("Press Enter to close this window.\n");
    wchar_t line[16];
    DWORD read = 0;
    ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), line, 16, &read, nullptr);
}

}  // namespace fieldcheck
