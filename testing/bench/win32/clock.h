#pragma once
#include <cstdint>

namespace bench {

// The performance counter, which every process under one system shares.
std::int64_t counterNow();
double counterTicksPerMillisecond();
double millisecondsBetween(std::int64_t from, std::int64_t to);
double millisecondsSince(std::int64_t from);

// Handles this thread's messages until the time is up, so nothing waits on the driver.
void pumpFor(double milliseconds);

}  // namespace bench
