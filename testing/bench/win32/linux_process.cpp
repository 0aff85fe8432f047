#include "testing/bench/win32/linux_process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <windows.h>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/bench/win32/clock.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool allDigits(const std::wstring& name) {
    if (name.empty()) return false;
    for (wchar_t c : name)
        if (c < L'0' || c > L'9') return false;
    return true;
}

// The start time of a process in clock ticks since boot: the 22nd field of its stat line,
// counted after the command name in parentheses.
unsigned long long startTime(const fs::path& folder) {
    const std::string stat = contents(folder / L"stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    return std::stoull(field);
}

// The newest process whose command line starts with the path: one that ran it before may still
// be on its way out.
std::wstring findProcessFolder(const std::string& exePath) {
    std::wstring found;
    unsigned long long newest = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(L"Z:\\proc")) {
        if (!allDigits(entry.path().filename().wstring())) continue;
        const std::string commandLine = contents(entry.path() / L"cmdline");
        const bool startsWithPath =
            commandLine.compare(0, exePath.size(), exePath) == 0 &&
            (commandLine.size() == exePath.size() || commandLine[exePath.size()] == '\0' ||
             commandLine[exePath.size()] == ' ');
        if (!startsWithPath) continue;
        const unsigned long long started = startTime(entry.path());
        if (found.empty() || started >= newest) {
            found = entry.path().wstring();
            newest = started;
        }
    }
    return found;
}

// The value in kB of a "Name:   123 kB" line.
double kilobytes(const std::string& text, const std::string& name) {
    const std::size_t at = text.find("\n" + name + ":");
    return at == std::string::npos ? 0 : std::stod(text.substr(at + name.size() + 2));
}

// A counter file of the kernel held open, so that each reading is one read from its start: the
// kernel writes the file afresh for every read at offset 0.
class CounterFile {
public:
    explicit CounterFile(const fs::path& file)
        : handle_(win32::ownFile(CreateFileW(file.c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             OPEN_EXISTING, 0, nullptr))) {
        if (!handle_) throw std::runtime_error("cannot open " + win32::narrow(file.wstring()));
    }

    // The first number in the file.
    double read() const {
        char text[128] = {};
        OVERLAPPED start{};
        DWORD bytes = 0;
        if (!ReadFile(handle_.get(), text, sizeof text - 1, &bytes, &start))
            throw std::runtime_error("cannot read a counter of the kernel");
        return std::strtod(text, nullptr);
    }

private:
    win32::KernelHandle handle_;
};

}  // namespace

LinuxProcess::LinuxProcess(const std::string& exePath) {
    for (int attempt = 0; attempt < 200 && folder_.empty(); ++attempt) {
        folder_ = findProcessFolder(exePath);
        if (folder_.empty()) Sleep(10);
    }
    if (folder_.empty()) throw std::runtime_error("no Linux process runs " + exePath);
}

LinuxProcess::CpuSample LinuxProcess::sampleCpu() const {
    CpuSample sample;
    for (const fs::directory_entry& task : fs::directory_iterator(fs::path(folder_) / L"task")) {
        const std::string counters = contents(task.path() / L"schedstat");
        if (!counters.empty())
            sample[std::stol(task.path().filename().wstring())] = std::stod(counters);
    }
    return sample;
}

double LinuxProcess::secondsBetween(const CpuSample& before, const CpuSample& after) {
    double nanoseconds = 0;
    for (const auto& [thread, ran] : after) {
        const auto earlier = before.find(thread);
        nanoseconds += ran - (earlier == before.end() ? 0 : earlier->second);
    }
    return nanoseconds / 1e9;
}

long LinuxProcess::busyThread() const {
    constexpr double glanceMs = 100;
    for (int glance = 0; glance < 30; ++glance) {
        const CpuSample before = sampleCpu();
        pumpFor(glanceMs);
        for (const auto& [thread, ran] : sampleCpu()) {
            const auto earlier = before.find(thread);
            if (earlier != before.end() && (ran - earlier->second) / 1e6 > glanceMs / 2)
                return thread;
        }
    }
    throw std::runtime_error("no thread of the process keeps running");
}

std::vector<double> LinuxProcess::cpuSteps(long thread, double milliseconds) const {
    const CounterFile counter(fs::path(folder_) / L"task" / std::to_wstring(thread) / L"schedstat");
    std::vector<double> steps;
    const std::int64_t since = counterNow();
    for (double last = counter.read(); millisecondsSince(since) < milliseconds;) {
        const double now = counter.read();
        if (now != last) steps.push_back((now - last) / 1e9);
        last = now;
    }
    return steps;
}

double LinuxProcess::privateMB() const {
    const std::string rollup = "\n" + contents(fs::path(folder_) / L"smaps_rollup");
    return (kilobytes(rollup, "Private_Dirty") + kilobytes(rollup, "Swap")) / 1024;
}

}  // namespace bench
