#include "platform/win32/main_window.h"

#include "platform/win32/fixed_names.h"

namespace win32 {

bool isMainWindowOfTheProgram(HWND window) {
    return GetPropW(window, names::mainWindowMark) != nullptr;
}

void MainWindow::created(HWND window) {
    handle_ = window;
    // The mark's value is the window itself: anything but null.
    SetPropW(window, names::mainWindowMark, window);
    for (MessageHandler* handler : handlers_) handler->windowCreated(window);
}

void MainWindow::destroyed() {
    if (!handle_) return;
    for (MessageHandler* handler : handlers_) handler->windowDestroyed(handle_);
    // A window must lose its properties before it is destroyed.
    RemovePropW(handle_, names::mainWindowMark);
    handle_ = nullptr;
}

bool MainWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!handle_) return false;
    for (MessageHandler* handler : handlers_)
        if (handler->handleMessage(message, wParam, lParam, result)) return true;
    return false;
}

}  // namespace win32
