#pragma once
#include <chrono>
#include <functional>

// Delivering this thread's messages while a test waits, so its own windows and COM calls go on.
namespace probe {

// Delivers the messages already waiting.
void pumpWaiting();

// Delivers this thread's messages until the condition holds or the time is up; false on
// time-out.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

}  // namespace probe
