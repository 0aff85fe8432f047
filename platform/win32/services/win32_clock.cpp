#include "platform/win32/services/win32_clock.h"

#include "platform/timer.h"

namespace win32 {

Win32Clock::Win32Clock(MainWindow& mainWindow) : mainWindow_(mainWindow) {
    mainWindow_.addHandler(*this);
}

void Win32Clock::start(platform::Timer& timer) {
    HWND window = mainWindow_.handle();
    if (!window) {
        pending_.insert(&timer);
        return;
    }
    UINT_PTR id = 0;
    for (const auto& [runningId, t] : running_)
        if (t == &timer) id = runningId;
    if (id == 0) {
        id = nextId_++;
        running_[id] = &timer;
    }
    // Setting an existing identifier again restarts its interval.
    SetTimer(window, id, timer.interval(), nullptr);
}

void Win32Clock::stop(platform::Timer& timer) {
    pending_.erase(&timer);
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->second != &timer) continue;
        if (HWND window = mainWindow_.handle()) KillTimer(window, it->first);
        running_.erase(it);
        return;
    }
}

std::uint64_t Win32Clock::now() const { return GetTickCount64(); }

bool Win32Clock::handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_TIMER) return false;
    result = 0;
    const auto it = running_.find(static_cast<UINT_PTR>(wParam));
    if (it != running_.end()) it->second->tick();
    return true;
}

void Win32Clock::windowCreated(HWND) {
    const std::set<platform::Timer*> waiting = std::move(pending_);
    pending_.clear();
    for (platform::Timer* timer : waiting) start(*timer);
}

void Win32Clock::windowDestroyed(HWND window) {
    for (const auto& [id, timer] : running_) {
        KillTimer(window, id);
        pending_.insert(timer);
    }
    running_.clear();
}

}  // namespace win32
