#pragma once
#include <functional>

namespace win32::test {

// Delivers this thread's messages until done() holds or the time is up; false on time-out.
bool pumpUntil(const std::function<bool()>& done, unsigned timeoutMs);

// Delivers the messages already waiting.
void pumpWaiting();

}  // namespace win32::test
