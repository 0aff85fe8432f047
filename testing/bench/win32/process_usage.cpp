#include "testing/bench/win32/process_usage.h"

#include <filesystem>
#include <stdexcept>

#include <windows.h>
#include <psapi.h>

#include "platform/win32/text.h"
#include "testing/bench/win32/process_handle.h"

namespace bench {
namespace {

double seconds(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 1e7;
}

}  // namespace

double processTimesSeconds(unsigned long processId) {
    const win32::KernelHandle process =
        openProcess(processId, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(process.get(), &created, &ended, &kernel, &user))
        throw std::runtime_error("GetProcessTimes failed");
    return seconds(kernel) + seconds(user);
}

double peakWorkingSetMB(unsigned long processId) {
    const win32::KernelHandle process =
        openProcess(processId, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process.get(), &counters, sizeof counters))
        throw std::runtime_error("GetProcessMemoryInfo failed");
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

std::uintmax_t fileBytes(const std::string& path) {
    std::wstring name = win32::widen(path);
    if (!name.empty() && name[0] == L'/') name = L"Z:" + name;
    return std::filesystem::file_size(std::filesystem::path(name));
}

}  // namespace bench
