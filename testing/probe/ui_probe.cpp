#include "testing/probe/ui_probe.h"

#include <windows.h>

#include <algorithm>

#include <commctrl.h>
#include <shellapi.h>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/probe/message_pump.h"

namespace probe {
namespace {

HWND hwnd(Window w) { return reinterpret_cast<HWND>(w); }
Window handle(HWND w) { return reinterpret_cast<Window>(w); }

BOOL CALLBACK collect(HWND child, LPARAM out) {
    reinterpret_cast<std::vector<Window>*>(out)->push_back(handle(child));
    return TRUE;
}

INPUT key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

}  // namespace

std::vector<Window> childWindows(Window parent) {
    std::vector<Window> children;
    EnumChildWindows(hwnd(parent), collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

Window findChildByText(Window parent, const std::string& text) {
    for (Window child : childWindows(parent))
        if (windowText(child) == text) return child;
    return 0;
}

Window findChildByClassAndText(Window parent, const std::string& cls, const std::string& text) {
    for (Window child : childWindows(parent))
        if (className(child) == cls && windowText(child) == text) return child;
    return 0;
}

Window findChildByClass(Window parent, const std::string& cls) {
    for (Window child : childWindows(parent))
        if (className(child) == cls) return child;
    return 0;
}

Window childAt(Window window, platform::Point clientPoint) {
    HWND parent = hwnd(window);
    POINT p{clientPoint.x, clientPoint.y};
    HWND found = nullptr;
    for (;;) {
        HWND child = ChildWindowFromPointEx(parent, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == parent) break;
        MapWindowPoints(parent, child, &p, 1);
        found = parent = child;
    }
    return handle(found);
}

std::string windowText(Window window) {
    // WM_GETTEXT, not GetWindowText: it reaches controls of another process too.
    const LRESULT length = SendMessageW(hwnd(window), WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(hwnd(window), WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    return win32::narrow(text);
}

std::string className(Window window) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd(window), name, 256);
    return win32::narrow(name);
}

bool isVisible(Window window) { return IsWindowVisible(hwnd(window)) != FALSE; }
bool isEnabled(Window window) { return IsWindowEnabled(hwnd(window)) != FALSE; }

platform::Rect windowRect(Window window) {
    RECT r{};
    GetWindowRect(hwnd(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

platform::Point clientSize(Window window) {
    RECT r{};
    GetClientRect(hwnd(window), &r);
    return {r.right - r.left, r.bottom - r.top};
}

Window parentOf(Window window) { return handle(GetAncestor(hwnd(window), GA_PARENT)); }

platform::Rect rectInParent(Window window) {
    RECT r{};
    GetWindowRect(hwnd(window), &r);
    MapWindowPoints(
        HWND_DESKTOP, GetAncestor(hwnd(window), GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

Window previousSibling(Window window) { return handle(GetWindow(hwnd(window), GW_HWNDPREV)); }

Window focusedWindow(Window anyWindowOfTheThread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(hwnd(anyWindowOfTheThread), nullptr);
    return thread && GetGUIThreadInfo(thread, &info) ? handle(info.hwndFocus) : 0;
}

unsigned long styleOf(Window window) {
    return static_cast<unsigned long>(GetWindowLongPtrW(hwnd(window), GWL_STYLE));
}

void click(Window window) {
    RECT r{};
    GetClientRect(hwnd(window), &r);
    const LPARAM at = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    PostMessageW(hwnd(window), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(hwnd(window), WM_LBUTTONUP, 0, at);
}

std::pair<int, int> editSelection(Window window) {
    // The packed answer, as pointers do not reach another process.
    const auto packed = static_cast<DWORD>(SendMessageW(hwnd(window), EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
}

void selectInEdit(Window window, int first, int pastLast) {
    SendMessageW(hwnd(window), EM_SETSEL, static_cast<WPARAM>(first), pastLast);
}

unsigned short hotkeyOf(Window window) {
    return static_cast<unsigned short>(SendMessageW(hwnd(window), HKM_GETHOTKEY, 0, 0));
}

void setText(Window window, const std::string& text) {
    const std::wstring wide = win32::widen(text);
    SendMessageW(hwnd(window), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void postClose(Window window) { PostMessageW(hwnd(window), WM_CLOSE, 0, 0); }

void typeCharacter(Window window, char32_t character) {
    if (character < 0x10000) {
        PostMessageW(hwnd(window), WM_CHAR, static_cast<WPARAM>(character), 1);
        return;
    }
    const char32_t offset = character - 0x10000;
    PostMessageW(hwnd(window), WM_CHAR, 0xD800 + (offset >> 10), 1);
    PostMessageW(hwnd(window), WM_CHAR, 0xDC00 + (offset & 0x3FF), 1);
}

void moveWindow(Window window, platform::Rect r) {
    MoveWindow(hwnd(window), r.left, r.top, r.width(), r.height(), TRUE);
}

namespace {

HWND messageBoxOf(unsigned long processId) {
    for (HWND w = FindWindowW(L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

}  // namespace

std::string messageBoxText(unsigned long processId) {
    HWND box = messageBoxOf(processId);
    if (!box) return {};
    // The box's message is its static text with the control id 0xFFFF.
    if (HWND text = GetDlgItem(box, 0xFFFF)) return windowText(handle(text));
    return windowText(handle(box));
}

bool dismissMessageBox(unsigned long processId) {
    HWND box = messageBoxOf(processId);
    if (!box) return false;
    PostMessageW(box,
                 WM_COMMAND,
                 MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    return true;
}

bool answers(Window window, std::chrono::milliseconds timeout) {
    wchar_t text[8];
    DWORD_PTR copied = 0;
    return SendMessageTimeoutW(hwnd(window),
                               WM_GETTEXT,
                               8,
                               reinterpret_cast<LPARAM>(text),
                               SMTO_ABORTIFHUNG | SMTO_BLOCK,
                               static_cast<UINT>(timeout.count()),
                               &copied) != 0;
}

bool bringToForeground(Window window) {
    HWND root = GetAncestor(hwnd(window), GA_ROOT);
    if (!root) return false;
    const auto isForeground = [root] { return GetForegroundWindow() == root; };
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Windows lets the process that made the last input set the foreground. An input that
        // neither moves nor clicks makes this one that process, and reaches no window.
        INPUT nothing{};
        nothing.type = INPUT_MOUSE;
        SendInput(1, &nothing, sizeof nothing);
        SetForegroundWindow(root);
        if (waitUntil(isForeground, std::chrono::milliseconds(200))) return true;
    }
    return false;
}

void restore(Window window) { ShowWindow(hwnd(window), SW_RESTORE); }

bool isMinimised(Window window) { return IsIconic(hwnd(window)) != FALSE; }

void usePhysicalPixels() {
    using SetContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
    if (!setContext) return;
    // Version 2 where the system knows it, else the first per-monitor awareness.
    if (!setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}

void pressKeys(int modifiers, unsigned short virtualKey) {
    holdKeys(modifiers, virtualKey, 1, std::chrono::milliseconds(0));
}

void holdKeys(int modifiers, unsigned short virtualKey, int downs, std::chrono::milliseconds gap) {
    const std::pair<int, WORD> modifierKeys[] = {
        {MOD_CONTROL, VK_CONTROL}, {MOD_SHIFT, VK_SHIFT}, {MOD_ALT, VK_MENU}};
    std::vector<INPUT> inputs;
    for (const auto& [flag, vk] : modifierKeys)
        if (modifiers & flag) inputs.push_back(key(vk, false));
    for (int i = 0; i < downs; ++i) {
        if (i > 0) {
            SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            inputs.clear();
            Sleep(static_cast<DWORD>(gap.count()));
        }
        inputs.push_back(key(virtualKey, false));
    }
    inputs.push_back(key(virtualKey, true));
    for (auto it = std::rbegin(modifierKeys); it != std::rend(modifierKeys); ++it)
        if (modifiers & it->first) inputs.push_back(key(it->second, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::string clipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = win32::narrow(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

unsigned long clipboardChanges() { return GetClipboardSequenceNumber(); }

void setClipboardText(const std::string& text) {
    const std::wstring wide = win32::widen(text);
    if (!OpenClipboard(nullptr)) throw platform::Error("the clipboard cannot be opened");
    EmptyClipboard();
    // Once set, the memory is the clipboard's.
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t))) {
        std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

// A hotkey of the thread, without a window, takes an identifier from 0 to 0xBFFF.
constexpr int heldHotkeyId = 0xBFFF;

HeldHotkey::HeldHotkey(int modifiers, unsigned short virtualKey)
    : held_(RegisterHotKey(nullptr, heldHotkeyId, static_cast<UINT>(modifiers), virtualKey) !=
            FALSE) {}

HeldHotkey::~HeldHotkey() {
    if (held_) UnregisterHotKey(nullptr, heldHotkeyId);
}

namespace {

NOTIFYICONDATAW notificationIcon(Window window, unsigned id) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = hwnd(window);
    data.uID = id;
    return data;
}

}  // namespace

bool notificationIconShown(Window window, unsigned id) {
    NOTIFYICONDATAW data = notificationIcon(window, id);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool removeNotificationIcon(Window window, unsigned id) {
    NOTIFYICONDATAW data = notificationIcon(window, id);
    return Shell_NotifyIconW(NIM_DELETE, &data) != FALSE;
}

void broadcastTaskbarCreated() {
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
}

platform::Colour screenPixel(int x, int y) {
    const COLORREF c = GetPixel(win32::screenDc().get(), x, y);
    return static_cast<platform::Colour>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

platform::Point clientToScreen(Window window, platform::Point point) {
    POINT p{point.x, point.y};
    ClientToScreen(hwnd(window), &p);
    return {p.x, p.y};
}

}  // namespace probe
