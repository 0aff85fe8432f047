#pragma once
#include <chrono>

namespace fieldcheck {

// The milliseconds since then, with their fraction: every time the report gives is taken so.
inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace fieldcheck
