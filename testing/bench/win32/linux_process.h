#pragma once
#include <map>
#include <string>
#include <vector>

namespace bench {

// The Linux process that runs a Windows program under Wine, read through /proc on the Z: drive.
// Wine 8 counts another process's GetProcessTimes in 10 ms steps and leaves its PrivateUsage
// at zero; the kernel's own counters are exact.
class LinuxProcess {
public:
    // The one process whose command line starts with this path; raises if none appears in time.
    explicit LinuxProcess(const std::string& exePath);

    // Each thread's time on a CPU so far, in nanoseconds, by thread id.
    using CpuSample = std::map<long, double>;
    CpuSample sampleCpu() const;
    // The CPU seconds between two samples: threads started meanwhile count in full; a thread
    // that ended meanwhile is gone from the later sample and its last part is lost.
    static double secondsBetween(const CpuSample& before, const CpuSample& after);
    // A thread that runs more than half of a tenth of a second, waited for up to three seconds.
    long busyThread() const;
    // The steps in seconds in which one thread's CPU time grows over the time, read as often as
    // this thread can read it.
    std::vector<double> cpuSteps(long thread, double milliseconds) const;
    // Resident pages that no other process shares (smaps_rollup Private_Clean + Private_Dirty).
    double privateMB() const;

private:
    std::wstring folder_;  // Z:\proc\<pid>
};

}  // namespace bench
