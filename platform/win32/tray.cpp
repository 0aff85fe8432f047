#include "platform/win32/tray.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "platform/win32/app_icon.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/screen_dpi.h"
#include "platform/win32/text.h"

namespace win32 {
namespace {

class ShellNotificationArea final : public NotificationArea {
public:
    bool notify(DWORD message, NOTIFYICONDATAW& data) override {
        return Shell_NotifyIconW(message, &data) != FALSE;
    }
};

platform::Point cursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

}  // namespace

NotificationArea& shellNotificationArea() {
    static ShellNotificationArea shell;
    return shell;
}

Win32Tray::Win32Tray(MainWindow& mainWindow, NotificationArea& shell)
    : mainWindow_(mainWindow),
      shell_(shell),
      icon_(loadAppIcon(IconSize::Small, screenDpi())),
      taskbarCreated_(RegisterWindowMessageW(names::taskbarCreatedMessage)) {
    mainWindow_.addHandler(*this);
}

Win32Tray::~Win32Tray() { removeIcon(); }

NOTIFYICONDATAW Win32Tray::iconData(HWND window) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = names::trayIconId;
    // Version 4 shows the tooltip only when asked to.
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP | NIF_SHOWTIP;
    data.uCallbackMessage = names::trayCallbackMessage;
    data.hIcon = icon_.get();
    const std::size_t length = std::min(tip_.size(), std::size(data.szTip) - 1);
    std::copy_n(tip_.begin(), length, data.szTip);
    data.uVersion = NOTIFYICON_VERSION_4;
    return data;
}

bool Win32Tray::add(HWND window) {
    NOTIFYICONDATAW data = iconData(window);
    if (!shell_.notify(NIM_ADD, data)) return false;
    clickPending_ = false;
    // An older shell keeps the first protocol: mouse messages only, the menu at the cursor.
    version4_ = shell_.notify(NIM_SETVERSION, data);
    return true;
}

void Win32Tray::deleteIcon(HWND window) {
    NOTIFYICONDATAW data = iconData(window);
    shell_.notify(NIM_DELETE, data);
}

bool Win32Tray::addIcon(const std::string& tip) {
    HWND window = mainWindow_.handle();
    if (!window || shown_) return shown_;
    tip_ = widen(tip);
    shown_ = add(window);
    return shown_;
}

void Win32Tray::removeIcon() {
    if (!shown_) return;
    if (HWND window = mainWindow_.handle()) deleteIcon(window);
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

void Win32Tray::showMenu(const std::vector<platform::MenuItem*>& items, platform::Point at) {
    HWND window = mainWindow_.handle();
    // One menu at a time: Enter on the icon can ask twice.
    if (!window || menuOpen_) return;
    Menu menu(CreatePopupMenu());
    if (!menu) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->caption == "-")
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu.get(),
                        MF_STRING,
                        names::firstMenuItemId + i,
                        widen(items[i]->caption).c_str());
    }
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(window);
    menuOpen_ = true;
    const UINT chosen =
        static_cast<UINT>(TrackPopupMenu(menu.get(),
                                         TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                         at.x,
                                         at.y,
                                         0,
                                         window,
                                         nullptr));
    menuOpen_ = false;
    PostMessageW(window, WM_NULL, 0, 0);
    menu.reset();
    const std::size_t index = chosen - names::firstMenuItemId;
    if (chosen >= names::firstMenuItemId && index < items.size() && items[index]->onClick)
        items[index]->onClick();
}

void Win32Tray::requestMenu(platform::Point at) {
    if (onMenuRequest) onMenuRequest(at);
}

void Win32Tray::iconEvent(UINT event, platform::Point at) {
    switch (event) {
        case WM_CONTEXTMENU:
            // Version 4: a right click, at the cursor, or the menu key or Shift+F10, at the icon.
            requestMenu(at);
            break;
        case NIN_KEYSELECT:
            // Enter or Space on the icon, reached with Win+B and the arrows.
            requestMenu(at);
            break;
        case NIN_SELECT:
            // After a left click it is the click's, which does nothing; else Enter chose the icon.
            if (!clickPending_) requestMenu(at);
            clickPending_ = false;
            break;
        case WM_LBUTTONDOWN: clickPending_ = version4_; break;
        case WM_RBUTTONUP:
            // The first protocol has no WM_CONTEXTMENU; version 4 sends one after this.
            if (!version4_) requestMenu(cursorPosition());
            break;
        case WM_LBUTTONDBLCLK:
            clickPending_ = version4_;
            if (onDoubleClick) onDoubleClick();
            break;
        default: break;
    }
}

bool Win32Tray::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        if (shown_) add(mainWindow_.handle());
        result = 0;
        return true;
    }
    if (message == WM_DPICHANGED) {
        // The window's new DPI; the window itself goes on to handle the message.
        icon_ = loadAppIcon(IconSize::Small, HIWORD(wParam));
        if (shown_) {
            NOTIFYICONDATAW data = iconData(mainWindow_.handle());
            data.uFlags = NIF_ICON;
            shell_.notify(NIM_MODIFY, data);
        }
        return false;
    }
    if (message != names::trayCallbackMessage) return false;
    result = 0;
    // Version 4: the event in the low word, the point (cursor or icon) in wParam. The first
    // protocol: the mouse message is lParam itself.
    const platform::Point at{GET_X_LPARAM(wParam), GET_Y_LPARAM(wParam)};
    iconEvent(version4_ ? LOWORD(lParam) : static_cast<UINT>(lParam), at);
    return true;
}

void Win32Tray::windowDestroyed(HWND window) {
    if (shown_) deleteIcon(window);
    shown_ = false;
}

}  // namespace win32
