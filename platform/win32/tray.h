#pragma once
#include "platform/tray.h"
#include "platform/win32/gdi.h"
#include "platform/win32/main_window.h"

namespace win32 {

// The notification-area icon of the main window and its trips off and onto the screen.
class Win32Tray final : public platform::Tray, public MessageHandler {
public:
    explicit Win32Tray(MainWindow& mainWindow);
    ~Win32Tray() override;

    bool addIcon() override;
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

private:
    bool notify(DWORD action, HWND window);
    MainWindow& mainWindow_;
    Icon icon_;
    UINT taskbarCreated_;
    bool shown_ = false;
};

}  // namespace win32
