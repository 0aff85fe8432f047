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
    // The memory the process has written for itself, as Windows counts private bytes: its dirty
    // private pages and those swapped out (smaps_rollup Private_Dirty + Swap). Clean pages of a
    // file that no other process maps at the moment (Private_Clean: a DLL's code, a font) are
    // left out, or the figure would depend on what else runs.
    double privateMB() const;

private:
    std::wstring folder_;  // Z:\proc\<pid>
};

}  // namespace bench
