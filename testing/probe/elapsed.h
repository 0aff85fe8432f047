#pragma once
// How long a wait took, for the figures a test or the field check gives and the bounds a test
// holds them to.
#include <chrono>

namespace probe {

// The milliseconds since then, with their fraction.
inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace probe
