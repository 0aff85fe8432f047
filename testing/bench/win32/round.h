#pragma once
#include <string>
#include <vector>

#include "testing/bench/report/window_tree.h"

namespace bench {

struct Settings {
    int rounds = 3;
    int pressesPerRound = 70;
    double idleSeconds = 8;
};

// A program that does Vantrel's work (Vantrel.exe itself or the bare client), or the minimal one.
struct Client {
    std::string name;
    std::string exePath;
    std::vector<std::string> args;
    std::string windowClass;  // the window whose appearance ends start-up; empty: not timed
};

struct Footprint {
    double startupMs = -1;  // process creation to the window shown; -1: not timed
    double peakWorkingSetMB = 0;
    double privateMB = 0;
};

// CPU over an idle interval, from the kernel's counters and as GetProcessTimes reports it.
struct IdleCpu {
    double seconds = 0;
    double processTimesSeconds = 0;
};

// What one round beside a fresh stand-in PowerPoint measured of one client.
struct RoundResult {
    std::vector<double> hotkeyToNextMs;  // one per press that arrived
    int missedPresses = 0;
    std::vector<double> tickMs;  // first to last call of each status tick of 14 calls
    int ticks = 0;               // ticks seen during the idle interval with PowerPoint
    IdleCpu withPowerPoint;
    IdleCpu withoutPowerPoint;
    Footprint footprint;  // memory at the end of the round
};

// Starts the stand-in and the client, then: the presses, the idle interval with PowerPoint
// (ticks and CPU), PowerPoint closed and the idle interval without it, the memory.
RoundResult runRound(const Client& client, const Settings& settings);

// Times the program from process creation to its window, then reads its memory a second later.
Footprint startProgram(const Client& program);
// One start of a program, to its window shown; it is ended at once.
double startupMs(const Client& program);

// The tree of the program's window as it is shown, read at once; the program is ended then.
WindowTree windowTreeOf(const Client& program);

// The step in which the kernel counts the CPU time of a thread that keeps running (its scheduler
// tick), in seconds: the median step of BusyLoop.exe's thread. A thread's count is exact each
// time it stops running; one on a CPU when its count is read can be up to one step behind.
double cpuCounterStepSeconds();

// Starts and closes the stand-in once, with time to spare and a second try, as its first start
// in a fresh prefix registers it and loads everything from disk.
void warmUpStandIn();

}  // namespace bench
