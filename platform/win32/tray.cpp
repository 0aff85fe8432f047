#include "platform/win32/tray.h"

#include <shellapi.h>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace win32 {

namespace {
constexpr UINT iconId = 1;
constexpr UINT callbackMessage = WM_APP + 1;
}  // namespace

Win32Tray::Win32Tray(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      icon_(loadAppIcon(GetSystemMetrics(SM_CXSMICON))),
      // The shell broadcasts this when Explorer restarts; icons must be added again.
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    mainWindow_.addHandler(*this);
}

Win32Tray::~Win32Tray() { removeIcon(); }

bool Win32Tray::notify(DWORD action, HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = iconId;
    data.uFlags = NIF_ICON | NIF_MESSAGE;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = icon_.get();
    return Shell_NotifyIconW(action, &data) != FALSE;
}

bool Win32Tray::addIcon() {
    HWND window = mainWindow_.handle();
    if (!window || shown_) return shown_;
    shown_ = notify(NIM_ADD, window);
    return shown_;
}

void Win32Tray::removeIcon() {
    if (!shown_) return;
    if (HWND window = mainWindow_.handle()) notify(NIM_DELETE, window);
    shown_ = false;
}

void Win32Tray::hideMainWindow() {
    // The main window has no owner, so hiding it also takes it off the task bar.
    if (HWND window = mainWindow_.handle()) ShowWindow(window, SW_HIDE);
}

void Win32Tray::showMainWindow() {
    HWND window = mainWindow_.handle();
    if (!window) return;
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
}

void Win32Tray::bringToForeground() {
    if (HWND window = mainWindow_.handle()) SetForegroundWindow(window);
}

platform::Point Win32Tray::cursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

void Win32Tray::showMenu(const std::vector<platform::MenuItem*>& items, platform::Point at) {
    HWND window = mainWindow_.handle();
    if (!window) return;
    Menu menu(CreatePopupMenu());
    if (!menu) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->caption == "-")
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu.get(), MF_STRING, i + 1, widen(items[i]->caption).c_str());
    }
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(window);
    const UINT chosen =
        static_cast<UINT>(TrackPopupMenu(menu.get(),
                                         TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                         at.x,
                                         at.y,
                                         0,
                                         window,
                                         nullptr));
    PostMessageW(window, WM_NULL, 0, 0);
    menu.reset();
    if (chosen >= 1 && chosen <= items.size() && items[chosen - 1]->onClick)
        items[chosen - 1]->onClick();
}

bool Win32Tray::handleMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        if (shown_) notify(NIM_ADD, mainWindow_.handle());
        result = 0;
        return true;
    }
    if (message != callbackMessage) return false;
    result = 0;
    switch (LOWORD(lParam)) {
        case WM_RBUTTONUP:
            if (onRightClick) onRightClick(cursorPosition());
            break;
        case WM_LBUTTONDBLCLK:
            if (onDoubleClick) onDoubleClick();
            break;
        default: break;
    }
    return true;
}

void Win32Tray::windowDestroyed(HWND window) {
    if (shown_) notify(NIM_DELETE, window);
    shown_ = false;
}

}  // namespace win32
