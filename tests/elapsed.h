#pragma once
// How long a test's wait took, for the figure it prints and the bound it asserts.
#include <chrono>

// The whole milliseconds since then.
inline long long msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}
