#include "testing/standin_server/call_stamps.h"

#include <windows.h>

namespace standin {

void CallStamps::stamp(const std::string& entry) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    stamps_.emplace_back(entry, now.QuadPart);
}

std::string CallStamps::text() const {
    std::string text;
    for (const auto& [entry, ticks] : stamps_) {
        if (!text.empty()) text += '\n';
        text += entry + ' ' + std::to_string(ticks);
    }
    return text;
}

std::int64_t CallStamps::frequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

}  // namespace standin
