#pragma once
#include <string>

#include <windows.h>
#include <shellapi.h>

#include "platform/tray.h"
#include "platform/win32/handles.h"
#include "platform/win32/main_window.h"

namespace win32 {

// The notification-area icon of the main window and its trips off and onto the screen. The icon
// speaks the current protocol (version 4): its tooltip is shown, and its menu opens from the
// keyboard at the icon as well as by a right click at the cursor.
class Win32Tray final : public platform::Tray, public MessageHandler {
public:
    static constexpr UINT callbackMessage = WM_APP + 1;
    static constexpr UINT iconId = 1;

    explicit Win32Tray(MainWindow& mainWindow);
    ~Win32Tray() override;

    bool addIcon(const std::string& tip) override;
    void removeIcon() override;
    bool iconShown() const override { return shown_; }
    void hideMainWindow() override;
    void showMainWindow() override;
    void bringToForeground() override;
    platform::Point cursorPosition() override;
    void showMenu(const std::vector<platform::MenuItem*>& items, platform::Point at) override;

    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void windowCreated(HWND) override {}
    void windowDestroyed(HWND window) override;

    // What the shell is told about the icon: its id, callback, icon, tooltip and version.
    NOTIFYICONDATAW iconData(HWND window) const;
    // Whether the shell took version 4, which changes what the callback carries.
    bool speaksVersion4() const { return version4_; }

private:
    bool add(HWND window);
    void iconEvent(UINT event, platform::Point at);
    void requestMenu(platform::Point at);

    MainWindow& mainWindow_;
    Icon icon_;
    std::wstring tip_;
    UINT taskbarCreated_;
    bool shown_ = false;
    bool version4_ = false;
    bool clickPending_ = false;  // a left button went down on the icon; its NIN_SELECT follows
    bool menuOpen_ = false;
};

}  // namespace win32
