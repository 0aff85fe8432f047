#pragma once
#include <string>

#include <windows.h>
#include <shellapi.h>

#include "platform/trace.h"
#include "platform/tray.h"
#include "platform/win32/handles.h"
#include "platform/win32/main_window.h"

namespace win32 {

// The shell's side of the notification area, as Shell_NotifyIconW reaches it. The tests give
// the tray one that records what it is told, and refuses when asked to.
class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    // True when the shell took the message (NIM_ADD, NIM_MODIFY, NIM_DELETE, NIM_SETVERSION...).
    virtual bool notify(DWORD message, NOTIFYICONDATAW& data) = 0;
};

// The notification area of the system's shell.
NotificationArea& shellNotificationArea();

// The notification-area icon of the main window and its trips off and onto the screen. The icon
// speaks the current protocol (version 4) where the shell takes it: its tooltip is shown, and
// its menu opens from the keyboard at the icon as well as by a right click at the cursor.
//
// The shell may send the icon's events as input-synchronous messages, during which no COM call
// can be made (RPC_E_CANTCALLOUT_ININPUTSYNCCALL), and the menu's loop runs the timers: the menu
// is opened from a message the window posts to itself, once the shell's call has returned.
class Win32Tray final : public platform::Tray, public MessageHandler {
public:
    Win32Tray(MainWindow& mainWindow, platform::Trace& trace,
              NotificationArea& shell = shellNotificationArea());
    ~Win32Tray() override;

    bool addIcon(const std::string& tip) override;
    void removeIcon() override;
    bool iconShown() const override { return shown_; }
    void hideMainWindow() override;
    void showMainWindow() override;
    void bringToForeground() override;
    void showMenu(const std::vector<platform::MenuItem*>& items, platform::Point at) override;

    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void windowDestroyed(HWND window) override;

private:
    // What the shell is told about the icon: its id, callback, icon, tooltip and version.
    NOTIFYICONDATAW iconData(HWND window) const;
    bool add(HWND window);
    void deleteIcon(HWND window);
    void shellBack();
    void iconEvent(UINT event, platform::Point at);
    void requestMenu(platform::Point at);

    MainWindow& mainWindow_;
    platform::Trace& trace_;
    NotificationArea& shell_;
    Icon icon_;
    std::wstring tip_;
    UINT taskbarCreated_;
    bool shown_ = false;
    bool version4_ = false;
    bool clickPending_ = false;  // a left button went down on the icon; its NIN_SELECT follows
    bool menuOpen_ = false;
};

}  // namespace win32
