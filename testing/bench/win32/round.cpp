#include "testing/bench/win32/round.h"

#include <memory>
#include <random>
#include <stdexcept>

#include <windows.h>

#include "testing/bench/report/stamps.h"
#include "testing/bench/report/summary.h"
#include "testing/bench/win32/clock.h"
#include "testing/bench/win32/linux_process.h"
#include "testing/bench/win32/process_usage.h"
#include "testing/bench/win32/programs.h"
#include "testing/bench/win32/window_tree_capture.h"
#include "platform/errors.h"
#include "testing/probe/program_process.h"
#include "testing/probe/ui_probe.h"
#include "testing/standin_server/standin_launcher.h"
#include "platform/win32/text.h"

namespace bench {
namespace {

constexpr int CtrlAlt = 2 | 1;
constexpr std::size_t StatusTickCalls = 14;

HWND visibleWindow(unsigned long processId, const std::wstring& className) {
    for (HWND w = FindWindowW(className.c_str(), nullptr); w;
         w = FindWindowExW(nullptr, w, className.c_str(), nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

// A program started inside a job object, with its Linux process.
struct Running {
    std::unique_ptr<probe::ProgramProcess> process;
    std::unique_ptr<LinuxProcess> host;
    double startupMs = -1;
    HWND window = nullptr;  // the one whose appearance ends start-up

    explicit Running(const Client& client) {
        const std::int64_t before = counterNow();
        process = std::make_unique<probe::ProgramProcess>(client.exePath, client.args);
        if (!client.windowClass.empty()) {
            const std::wstring className = win32::widen(client.windowClass);
            while (!(window = visibleWindow(process->processId(), className))) {
                if (millisecondsSince(before) > 30000 || !process->running())
                    throw std::runtime_error(client.name + ": no window of class " +
                                             client.windowClass);
                Sleep(1);
            }
            startupMs = millisecondsSince(before);
        }
        host = std::make_unique<LinuxProcess>(client.exePath);
    }

    IdleCpu idleFor(double seconds) const {
        const LinuxProcess::CpuSample cpu = host->sampleCpu();
        const double times = processTimesSeconds(process->processId());
        pumpFor(seconds * 1000);
        return {LinuxProcess::secondsBetween(cpu, host->sampleCpu()),
                processTimesSeconds(process->processId()) - times};
    }

    Footprint footprint() const {
        return {startupMs, peakWorkingSetMB(process->processId()), host->privateMB()};
    }
};

class StandIn {
public:
    explicit StandIn(
        std::chrono::milliseconds timeout = standin::StandInLauncher::defaultStartTimeout)
        : launcher_(standInExe(), standInArgs(), timeout) {}
    std::vector<Stamp> takeStamps() {
        const platform::AutomationRef control = launcher_.application()->getObject("StandIn");
        std::vector<Stamp> stamps = parseStamps(control->get("CallStamps").asText());
        control->call("ClearLog");
        return stamps;
    }
    standin::StandInLauncher& launcher() { return launcher_; }

private:
    standin::StandInLauncher launcher_;
};

bool hasEntry(const std::vector<Stamp>& stamps, const std::string& entry) {
    for (const Stamp& stamp : stamps)
        if (stamp.entry == entry) return true;
    return false;
}

// Until the client has made one whole status tick, so it holds PowerPoint for the hotkey.
void waitForFirstTick(StandIn& ppt, const Client& client) {
    ppt.takeStamps();
    const std::int64_t since = counterNow();
    while (!hasEntry(ppt.takeStamps(), "Count")) {
        if (millisecondsSince(since) > 10000)
            throw std::runtime_error(client.name + " never read the stand-in");
        pumpFor(100);
    }
}

void pressHotkeys(StandIn& ppt, const Settings& settings, RoundResult& result) {
    if (!probe::bringToForeground(ppt.launcher().frame()))
        throw std::runtime_error(
            "the desktop refused the foreground to the benchmark: the hotkeys would not be "
            "pressed in the stand-in PowerPoint");
    pumpFor(200);
    ppt.takeStamps();
    // Irregular gaps, so the presses keep no fixed phase against the one-second tick, and long
    // enough for the whole command (Vantrel's has eight calls) to end before the next press:
    // a press that waits behind the last one would time the queue, not the path.
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> gap(150.0, 250.0);
    std::vector<std::int64_t> presses;
    for (int i = 0; i < settings.pressesPerRound; ++i) {
        presses.push_back(counterNow());
        probe::pressKeys(CtrlAlt, 'N');
        pumpFor(gap(random));
    }
    pumpFor(1000);
    const double perMs = counterTicksPerMillisecond();
    for (std::int64_t delay : delaysToEntry(presses, ppt.takeStamps(), "next")) {
        if (delay < 0)
            ++result.missedPresses;
        else
            result.hotkeyToNextMs.push_back(static_cast<double>(delay) / perMs);
    }
}

void idleWithPowerPoint(StandIn& ppt, const Running& client, const Settings& settings,
                        RoundResult& result) {
    ppt.takeStamps();
    result.withPowerPoint = client.idleFor(settings.idleSeconds);
    const double perMs = counterTicksPerMillisecond();
    for (const auto& burst :
         splitIntoBursts(ppt.takeStamps(), static_cast<std::int64_t>(100 * perMs))) {
        if (burst.front().entry != "Version") continue;
        ++result.ticks;
        if (burst.size() == StatusTickCalls)
            result.tickMs.push_back(static_cast<double>(burst.back().ticks - burst.front().ticks) /
                                    perMs);
    }
}

}  // namespace

RoundResult runRound(const Client& client, const Settings& settings) {
    RoundResult result;
    auto ppt = std::make_unique<StandIn>();
    const Running running(client);
    waitForFirstTick(*ppt, client);
    pressHotkeys(*ppt, settings, result);
    idleWithPowerPoint(*ppt, running, settings, result);

    // PowerPoint ends whoever holds it: the bare client never lets go, as Vantrel does.
    ppt->launcher().quit();
    ppt.reset();
    pumpFor(1500);  // the client's next tick finds PowerPoint gone
    result.withoutPowerPoint = running.idleFor(settings.idleSeconds);
    result.footprint = running.footprint();
    const std::string box = probe::messageBoxText(running.process->processId());
    if (!box.empty()) throw std::runtime_error(client.name + " shows a message box: " + box);
    return result;
}

Footprint startProgram(const Client& program) {
    const Running running(program);
    pumpFor(1000);
    return running.footprint();
}

double startupMs(const Client& program) { return Running(program).startupMs; }

WindowTree windowTreeOf(const Client& program) {
    const Running running(program);
    return captureWindowTree(running.window);
}

double cpuCounterStepSeconds() {
    // Long enough for the wait and the watch; the loop is ended with its job after them.
    const Running busy({"busy loop", busyLoopExe(), {"10000"}, ""});
    const Summary steps = summarise(busy.host->cpuSteps(busy.host->busyThread(), 1000));
    if (steps.count < 10) throw std::runtime_error("the busy loop's CPU time hardly grew");
    return steps.median;
}

void warmUpStandIn() {
    // In a fresh prefix the first server can start before Wine's object table service does, and
    // end at once for want of it.
    for (int attempt = 1;; ++attempt) {
        try {
            StandIn(std::chrono::milliseconds(60000)).launcher().quit();
            return;
        } catch (const platform::Error&) {
            if (attempt == 3) throw;
            pumpFor(2000);
        }
    }
}

}  // namespace bench
