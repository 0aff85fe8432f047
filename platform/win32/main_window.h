#pragma once
#include <vector>

#include <windows.h>

namespace win32 {

// A service that takes part in the main window's messages. Each has what it needs; the defaults
// take no message and need no telling.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // True if the message was handled; result is then the window procedure's answer.
    virtual bool handleMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
    virtual void windowCreated(HWND) {}
    // Called while the window is being destroyed; its handle is still valid.
    virtual void windowDestroyed(HWND) {}
};

// Whether the window is a main window of this program, of this copy or another: one that
// carries the mark (names::mainWindowMark) that MainWindow gives its window while it exists.
bool isMainWindowOfTheProgram(HWND window);

// The one main window as the services see it: its handle and who wants its messages.
// The form host creates the window and feeds it; the window carries the program's mark.
//
// Every message of the main window goes to the handlers in the order they were added (the
// order Win32Platform makes them in), until one takes it; what none takes goes to the form host.
// The messages that come from other programs ("Vantrel.ShowInstance", the icon's callback,
// "TaskbarCreated") are let through the window's message filter once it exists
// (Win32WindowMessageFilter), so that a copy run as administrator still receives them.
//
//   handler                takes                                        passes on
//   Win32Application       "Vantrel.ShowInstance" (another start)       -
//   Win32HotkeyRegistrar   WM_HOTKEY                                    -
//   Win32Clock             WM_TIMER                                     -
//   Win32Tray              the icon's callback, its own menu message,   -
//                          "TaskbarCreated"
//   Win32KeyboardLayout    -                                            WM_INPUTLANGCHANGE, once
//                                                                       heard
//   Win32FormHost          WM_ACTIVATE, WM_GETDPISCALEDSIZE,            everything else, to the
//   (after the others)     WM_DPICHANGED, WM_SETTINGCHANGE,             window's default handling
//                          WM_SYSCOLORCHANGE, WM_DESTROY, WM_NCDESTROY,
//                          the controls' messages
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
