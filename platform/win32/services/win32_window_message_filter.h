#pragma once
#include "platform/window_message_filter.h"
#include "platform/win32/main_window.h"

namespace win32 {

// ChangeWindowMessageFilterEx on the main window, for the messages its handlers take from other
// programs: Win32Tray's "TaskbarCreated" and icon callback, Win32Application's request of a
// later start.
class Win32WindowMessageFilter final : public platform::WindowMessageFilter {
public:
    explicit Win32WindowMessageFilter(const MainWindow& mainWindow) : mainWindow_(mainWindow) {}

    void allowFromLowerIntegrity(platform::OutsideMessage message) override;

private:
    const MainWindow& mainWindow_;
};

}  // namespace win32
