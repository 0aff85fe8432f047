#include "testing/bench/win32/clock.h"

#include "testing/probe/message_pump.h"

#include <windows.h>

namespace bench {

std::int64_t counterNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double counterTicksPerMillisecond() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
}

double millisecondsBetween(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) / counterTicksPerMillisecond();
}

double millisecondsSince(std::int64_t from) { return millisecondsBetween(from, counterNow()); }

void pumpFor(double milliseconds) {
    const std::int64_t start = counterNow();
    for (double left = milliseconds; left > 0; left = milliseconds - millisecondsSince(start)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left) + 1, QS_ALLINPUT);
        probe::pumpWaiting();
    }
}

}  // namespace bench
