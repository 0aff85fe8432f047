#pragma once
#include <map>
#include <set>

#include "platform/clock.h"
#include "platform/win32/main_window.h"

namespace win32 {

// The time (GetTickCount64), and window timers on the main window, one timer identifier per
// running Timer. Timers started before the window exists start when it is created.
class Win32Clock final : public platform::Clock, public MessageHandler {
public:
    explicit Win32Clock(MainWindow& mainWindow);

    void start(platform::Timer& timer) override;
    void stop(platform::Timer& timer) override;
    std::uint64_t now() const override;

    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void windowCreated(HWND window) override;
    void windowDestroyed(HWND window) override;

private:
    MainWindow& mainWindow_;
    std::map<UINT_PTR, platform::Timer*> running_;
    std::set<platform::Timer*> pending_;
    UINT_PTR nextId_ = 1;
};

}  // namespace win32
