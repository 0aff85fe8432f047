#pragma once
#include <vector>

#include <windows.h>

namespace win32 {

// A service that takes part in the main window's messages (hotkeys, timers, tray).
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // True if the message was handled; result is then the window procedure's answer.
    virtual bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    virtual void windowCreated(HWND window) = 0;
    // Called while the window is being destroyed; its handle is still valid.
    virtual void windowDestroyed(HWND window) = 0;
};

// The one main window as the services see it: its handle and who wants its messages.
// The form host creates the window and feeds it.
class MainWindow {
public:
    HWND handle() const { return handle_; }
    void addHandler(MessageHandler& handler) { handlers_.push_back(&handler); }

    void created(HWND window);
    void destroyed();
    bool dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    HWND handle_ = nullptr;
    std::vector<MessageHandler*> handlers_;
};

}  // namespace win32
