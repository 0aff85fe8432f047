// Only the system's and the C runtime's functions: the yardstick carries no C++ library.
#include "testing/bench/win32/window_tree_replay.h"

#include <cwchar>

#include <commctrl.h>

#include "platform/win32/handles.h"

namespace {

// Zeroed memory from the process heap, one element more than asked for, given back when it goes.
template <class T>
class HeapArray {
public:
    explicit HeapArray(SIZE_T count)
        : items_(static_cast<T*>(
              HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (count + 1) * sizeof(T)))) {}
    ~HeapArray() {
        if (items_) HeapFree(GetProcessHeap(), 0, items_);
    }
    HeapArray(const HeapArray&) = delete;
    HeapArray& operator=(const HeapArray&) = delete;
    T* get() const { return items_; }

private:
    T* items_;
};

struct TreeWindow {
    int parent;
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    int left;
    int top;
    int width;
    int height;
    int tooltip;
    UINT toolFlags;
    const wchar_t* text;
    const wchar_t* toolText;
};

// The field at the cursor, ended where its tab or line break was; the cursor moves past it.
wchar_t* nextField(wchar_t*& cursor) {
    wchar_t* field = cursor;
    while (*cursor && *cursor != L'\t' && *cursor != L'\n') ++cursor;
    if (*cursor) *cursor++ = L'\0';
    return field;
}

int number(wchar_t*& cursor) {
    return static_cast<int>(std::wcstol(nextField(cursor), nullptr, 0));
}
DWORD bits(wchar_t*& cursor) { return std::wcstoul(nextField(cursor), nullptr, 0); }

TreeWindow parseLine(wchar_t*& cursor) {
    TreeWindow w;
    w.parent = number(cursor);
    w.className = nextField(cursor);
    w.style = bits(cursor);
    w.exStyle = bits(cursor);
    w.left = number(cursor);
    w.top = number(cursor);
    w.width = number(cursor);
    w.height = number(cursor);
    w.tooltip = number(cursor);
    w.toolFlags = bits(cursor);
    w.text = nextField(cursor);
    w.toolText = nextField(cursor);
    return w;
}

void registerIfUnknown(const wchar_t* className, HINSTANCE instance) {
    WNDCLASSEXW known = {};
    known.cbSize = sizeof known;
    if (GetClassInfoExW(instance, className, &known) || GetClassInfoExW(nullptr, className, &known))
        return;
    WNDCLASSEXW plain = {};
    plain.cbSize = sizeof plain;
    plain.lpfnWndProc = DefWindowProcW;
    plain.hInstance = instance;
    plain.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    plain.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    plain.lpszClassName = className;
    RegisterClassExW(&plain);
}

HWND createMainWindow(const TreeWindow& w, const wchar_t* mainClass, HINSTANCE instance) {
    const DWORD style = w.style & ~WS_VISIBLE;
    RECT frame = {0, 0, w.width, w.height};
    AdjustWindowRectEx(&frame, style, FALSE, w.exStyle);
    return CreateWindowExW(w.exStyle,
                           mainClass,
                           w.text,
                           style,
                           CW_USEDEFAULT,
                           CW_USEDEFAULT,
                           frame.right - frame.left,
                           frame.bottom - frame.top,
                           nullptr,
                           nullptr,
                           instance,
                           nullptr);
}

// A child window in its place, or a popup (a tooltip window) that the system places, hidden.
HWND createWindow(const TreeWindow& w, HWND parent, int id, HINSTANCE instance) {
    registerIfUnknown(w.className, instance);
    const bool child = (w.style & WS_CHILD) != 0;
    return CreateWindowExW(w.exStyle,
                           w.className,
                           w.text,
                           child ? w.style : w.style & ~WS_VISIBLE,
                           child ? w.left : CW_USEDEFAULT,
                           child ? w.top : CW_USEDEFAULT,
                           child ? w.width : CW_USEDEFAULT,
                           child ? w.height : CW_USEDEFAULT,
                           parent,
                           child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr,
                           instance,
                           nullptr);
}

void addTool(HWND tooltip, HWND window, const TreeWindow& w) {
    TOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = w.toolFlags;
    tool.hwnd = GetParent(window);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = const_cast<wchar_t*>(w.toolText);
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

HWND createWindowTree(const wchar_t* treeFile, const wchar_t* mainClass, HINSTANCE instance) {
    const win32::KernelHandle file = win32::ownFile(CreateFileW(treeFile,
                                                                GENERIC_READ,
                                                                FILE_SHARE_READ,
                                                                nullptr,
                                                                OPEN_EXISTING,
                                                                FILE_ATTRIBUTE_NORMAL,
                                                                nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size)) return nullptr;
    const DWORD bytes = static_cast<DWORD>(size.QuadPart);
    const HeapArray<char> utf8(bytes);
    DWORD read = 0;
    if (!utf8.get() || !ReadFile(file.get(), utf8.get(), bytes, &read, nullptr) || read != bytes)
        return nullptr;
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.get(), bytes, nullptr, 0);
    const HeapArray<wchar_t> text(length);
    if (!text.get()) return nullptr;
    MultiByteToWideChar(CP_UTF8, 0, utf8.get(), bytes, text.get(), length);

    int lines = 0;
    for (const wchar_t* c = text.get(); *c; ++c) lines += *c == L'\n';
    const HeapArray<HWND> windows(lines);
    if (!lines || !windows.get()) return nullptr;
    wchar_t* cursor = text.get();
    for (int i = 0; i < lines; ++i) {
        const TreeWindow w = parseLine(cursor);
        if (i == 0) {
            windows.get()[0] = createMainWindow(w, mainClass, instance);
            if (!windows.get()[0]) return nullptr;
            continue;
        }
        if (w.parent < 0 || w.parent >= i) return nullptr;
        const HWND window = createWindow(w, windows.get()[w.parent], i, instance);
        windows.get()[i] = window;
        if (window && w.tooltip > 0 && w.tooltip < i && windows.get()[w.tooltip])
            addTool(windows.get()[w.tooltip], window, w);
    }
    return windows.get()[0];
}
