#include "testing/probe/message_pump.h"

#include <windows.h>

namespace probe {

void pumpWaiting() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    constexpr DWORD lookAgainMs = 10;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pumpWaiting();
        // Until the next message arrives, or a little while for a condition no message signals.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, lookAgainMs, QS_ALLINPUT);
    }
}

}  // namespace probe
