#include "platform/win32/services/win32_tray.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "platform/win32/form/app_icon.h"
#include "platform/win32/fixed_names.h"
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

Win32Tray::Win32Tray(MainWindow& mainWindow, platform::Trace& trace, NotificationArea& shell)
    : mainWindow_(mainWindow),
      trace_(trace),
      shell_(shell),
      icon_(loadNotificationIcon()),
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
    if (!shell_.notify(NIM_ADD, data)) {
        trace_.write("The shell refused the notification icon (Shell_NotifyIcon NIM_ADD)");
        return false;
    }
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
    // Escape closed it: the keyboard goes back to the notification area, as the shell asks of an
    // icon whose menu was dismissed.
    if (chosen == 0 && GetKeyState(VK_ESCAPE) < 0 && shown_) {
        NOTIFYICONDATAW data = iconData(window);
        shell_.notify(NIM_SETFOCUS, data);
    }
    const std::size_t index = chosen - names::firstMenuItemId;
    if (chosen >= names::firstMenuItemId && index < items.size() && items[index]->onClick)
        items[index]->onClick();
}

void Win32Tray::requestMenu(platform::Point at) {
    if (HWND window = mainWindow_.handle())
        PostMessageW(window,
                     names::trayMenuMessage,
                     0,
                     MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
}

// Explorer started again, with a notification area of its own: icons are added anew, at the
// size it shows them now.
void Win32Tray::shellBack() {
    icon_ = loadNotificationIcon();
    if (shown_) shown_ = add(mainWindow_.handle());
    if (onShellBack) onShellBack();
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
        shellBack();
        result = 0;
        return true;
    }
    if (message == names::trayMenuMessage) {
        if (onMenuRequest) onMenuRequest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        result = 0;
        return true;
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
