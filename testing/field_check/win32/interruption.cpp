#include "testing/field_check/win32/interruption.h"

#include <atomic>

#include <windows.h>

#include "testing/win32/message_pump.h"

namespace fieldcheck {
namespace {

std::atomic<bool> stopRequested{false};
HANDLE cleanupDone = nullptr;  // made once, lives as long as the process

// The system ends the process 5 s after the console's close at the latest.
constexpr DWORD closeWaitMs = 4500;

BOOL WINAPI onConsoleEvent(DWORD event) {
    stopRequested = true;
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(cleanupDone, closeWaitMs);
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

void cleanedUp() {
    if (cleanupDone) SetEvent(cleanupDone);
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    bool held = false;
    probe::waitUntil([&] { return (held = condition()) || interrupted(); }, timeout);
    return held;
}

bool pause(std::chrono::milliseconds duration) {
    waitFor([] { return false; }, duration);
    return !interrupted();
}

}  // namespace fieldcheck
