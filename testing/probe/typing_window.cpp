#include "testing/probe/typing_window.h"

#include <windows.h>

#include <chrono>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "testing/probe/message_pump.h"

namespace probe {
namespace {

constexpr wchar_t typingClassName[] = L"VantrelTestTypingWindow";
// Marks the keys this window's presses put in, apart from any the system puts in itself.
constexpr ULONG_PTR pressMark = 0x56544B59;

struct Key {
    UINT message;
    WPARAM virtualKey;
};

// The messages may name a modifier by its side.
WPARAM withoutSide(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_LCONTROL:
        case VK_RCONTROL: return VK_CONTROL;
        case VK_LMENU:
        case VK_RMENU: return VK_MENU;
        case VK_LSHIFT:
        case VK_RSHIFT: return VK_SHIFT;
        default: return virtualKey;
    }
}

LRESULT CALLBACK typingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST && GetMessageExtraInfo() == pressMark)
        if (auto* keys =
                reinterpret_cast<std::vector<Key>*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            keys->push_back({message, withoutSide(wParam)});
    return DefWindowProcW(window, message, wParam, lParam);
}

INPUT markedKey(WORD virtualKey, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = virtualKey;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    in.ki.dwExtraInfo = pressMark;
    return in;
}

}  // namespace

struct TypingWindow::State {
    win32::WindowClass windowClass;
    win32::OwnedWindow window;  // goes before its class
    std::vector<Key> keys;      // what reached it of this window's presses
};

TypingWindow::TypingWindow() : state_(std::make_unique<State>()) {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = typingProcedure;
    description.hInstance = GetModuleHandleW(nullptr);
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    description.lpszClassName = typingClassName;
    state_->windowClass = win32::WindowClass(description);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    state_->window.reset(CreateWindowExW(0,
                                         typingClassName,
                                         L"Another program",
                                         WS_POPUP | WS_BORDER | WS_VISIBLE,
                                         work.right - 240,
                                         work.bottom - 160,
                                         240,
                                         160,
                                         nullptr,
                                         nullptr,
                                         description.hInstance,
                                         nullptr));
    if (!state_->window) throw platform::Error("The typing window cannot be made");
    SetWindowLongPtrW(
        state_->window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state_->keys));
}

TypingWindow::~TypingWindow() {
    state_->window.reset();
    pumpWaiting();
}

Window TypingWindow::handle() const { return reinterpret_cast<Window>(state_->window.get()); }

bool TypingWindow::bringToForeground() {
    // Windows that change elsewhere meanwhile then pass under no pointer of theirs.
    RECT r{};
    GetWindowRect(state_->window.get(), &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return probe::bringToForeground(handle());
}

bool TypingWindow::pressAsHotkey(int modifiers, unsigned short virtualKey) {
    const std::pair<int, WORD> modifierKeys[] = {
        {MOD_CONTROL, VK_CONTROL}, {MOD_SHIFT, VK_SHIFT}, {MOD_ALT, VK_MENU}};
    std::vector<INPUT> press;
    for (const auto& [flag, key] : modifierKeys)
        if (modifiers & flag) press.push_back(markedKey(key, false));
    press.push_back(markedKey(virtualKey, false));
    press.push_back(markedKey(virtualKey, true));
    for (auto it = std::rbegin(modifierKeys); it != std::rend(modifierKeys); ++it)
        if (modifiers & it->first) press.push_back(markedKey(it->second, true));
    const WPARAM lastUp = press.back().ki.wVk;
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::vector<Key>& keys = state_->keys;
        keys.clear();
        SendInput(static_cast<UINT>(press.size()), press.data(), sizeof(INPUT));
        const auto reached = [&keys](WPARAM key, bool up) {
            for (const Key& k : keys)
                if (k.virtualKey == key &&
                    (up ? k.message == WM_KEYUP || k.message == WM_SYSKEYUP
                        : k.message == WM_KEYDOWN || k.message == WM_SYSKEYDOWN))
                    return true;
            return false;
        };
        // The last key-up always reaches the window in front, after everything before it.
        if (!waitUntil([&] { return reached(lastUp, true); }, std::chrono::seconds(5)))
            return false;
        if (!reached(virtualKey, false)) return true;
    }
    return false;
}

}  // namespace probe
