#pragma once
#include <cstdint>
#include <string>

namespace bench {

// Another process's user plus kernel time so far, in seconds, by GetProcessTimes.
double processTimesSeconds(unsigned long processId);
// Its peak working set by GetProcessMemoryInfo.
double peakWorkingSetMB(unsigned long processId);
// The size of a file named by a Windows path or by a Unix path (the Z: drive).
std::uintmax_t fileBytes(const std::string& path);

}  // namespace bench
