#include "platform/win32/main_window.h"

namespace win32 {

void MainWindow::created(HWND window) {
    handle_ = window;
    for (MessageHandler* handler : handlers_) handler->windowCreated(window);
}

void MainWindow::destroyed() {
    if (!handle_) return;
    for (MessageHandler* handler : handlers_) handler->windowDestroyed(handle_);
    handle_ = nullptr;
}

bool MainWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!handle_) return false;
    for (MessageHandler* handler : handlers_)
        if (handler->handleMessage(message, wParam, lParam, result)) return true;
    return false;
}

}  // namespace win32
