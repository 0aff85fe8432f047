#include "testing/field_check/win32/interruption.h"

#include <algorithm>
#include <atomic>

#include <windows.h>

#include "testing/probe/message_pump.h"

namespace fieldcheck {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::atomic<bool> stopRequested{false};
std::atomic<bool> consoleClosing{false};
// Until when the clean-up may wait, once the console closes.
std::atomic<Clock::rep> cleanupDeadline{0};
HANDLE cleanupDone = nullptr;  // made once, lives as long as the process

// Windows ends a process 5 s after its console's close when its handler has not returned by then
// (SetConsoleCtrlHandler's documentation); the console host's own notes name the time-out as the
// hung-application one, SPI_GETHUNGAPPTIMEOUT, 5000 ms unless set otherwise. The handler lets the
// process go half a second before that, and the clean-up is over a second before.
constexpr milliseconds SystemLimit{5000};
constexpr milliseconds HandlerMargin{500};
constexpr milliseconds CleanupMargin{1000};

milliseconds closeLimit() {
    UINT hungMs = 0;
    if (!SystemParametersInfoW(SPI_GETHUNGAPPTIMEOUT, 0, &hungMs, 0) || hungMs == 0)
        return SystemLimit;
    return std::min(SystemLimit, milliseconds(hungMs));
}

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        const milliseconds limit = closeLimit();
        cleanupDeadline = (Clock::now() + limit - CleanupMargin).time_since_epoch().count();
        consoleClosing = true;
        stopRequested = true;
        WaitForSingleObject(cleanupDone, static_cast<DWORD>((limit - HandlerMargin).count()));
        return TRUE;
    }
    stopRequested = true;
    return TRUE;
}

}  // namespace

void watchForInterruption() {
    cleanupDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Ctrl+C is taken even where the program that started the check had it ignored.
    SetConsoleCtrlHandler(nullptr, FALSE);
    SetConsoleCtrlHandler(&onConsoleEvent, TRUE);
}

bool interrupted() { return stopRequested; }

bool closing() { return consoleClosing; }

milliseconds cleanupWait(milliseconds wanted) {
    if (!consoleClosing) return wanted;
    const auto left = std::chrono::duration_cast<milliseconds>(
        Clock::time_point(Clock::duration(cleanupDeadline.load())) - Clock::now());
    return std::clamp(left, milliseconds(0), wanted);
}

void cleanedUp() {
    if (cleanupDone) SetEvent(cleanupDone);
}

bool waitFor(const std::function<bool()>& condition, milliseconds timeout) {
    bool held = false;
    probe::waitUntil([&] { return (held = condition()) || interrupted(); }, timeout);
    return held;
}

bool pause(milliseconds duration) {
    waitFor([] { return false; }, duration);
    return !interrupted();
}

}  // namespace fieldcheck
