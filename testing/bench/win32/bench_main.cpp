// vt_bench.exe: the real Vantrel.exe beside the stand-in PowerPoint server, each figure
// beside the same figure of a bare client (or a minimal window program) measured in this run.
//   vt_bench [--rounds N] [--presses N] [--idle-seconds S]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/bench/report/results_table.h"
#include "testing/bench/win32/programs.h"
#include "testing/bench/win32/process_usage.h"
#include "testing/bench/win32/round.h"
#include "platform/win32/com/com_apartment.h"

namespace {

using bench::Row;

bench::Settings parseSettings(int argc, char** argv) {
    bench::Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) throw std::runtime_error(option + " needs a value");
        const double value = std::atof(argv[++i]);
        if (value <= 0) throw std::runtime_error(option + " needs a positive number");
        if (option == "--rounds")
            settings.rounds = static_cast<int>(value);
        else if (option == "--presses")
            settings.pressesPerRound = static_cast<int>(value);
        else if (option == "--idle-seconds")
            settings.idleSeconds = value;
        else
            throw std::runtime_error("unknown option " + option);
    }
    return settings;
}

struct Collected {
    std::vector<double> startupMs, hotkeyMs, tickMs, tickCpuMs, cpuWith, cpuWithout, timesWith,
        peakMB, privateMB;
    int missed = 0, ticks = 0;

    void add(const bench::RoundResult& r) {
        hotkeyMs.insert(hotkeyMs.end(), r.hotkeyToNextMs.begin(), r.hotkeyToNextMs.end());
        tickMs.insert(tickMs.end(), r.tickMs.begin(), r.tickMs.end());
        if (r.ticks) tickCpuMs.push_back(r.withPowerPoint.seconds * 1000 / r.ticks);
        cpuWith.push_back(r.withPowerPoint.seconds);
        cpuWithout.push_back(r.withoutPowerPoint.seconds);
        timesWith.push_back(r.withPowerPoint.processTimesSeconds);
        missed += r.missedPresses;
        ticks += r.ticks;
        add(r.footprint);
    }
    void add(const bench::Footprint& f) {
        if (f.startupMs >= 0) startupMs.push_back(f.startupMs);
        peakMB.push_back(f.peakWorkingSetMB);
        privateMB.push_back(f.privateMB);
    }
};

// One line a round on the error stream, to see a round that went wrong.
const bench::RoundResult& report(const bench::RoundResult& r) {
    std::fprintf(stderr,
                 "  presses %zu (%d missed), hotkey median %.1f ms, ticks %d, CPU %.3f s / %.3f s, "
                 "start-up %.0f ms\n",
                 r.hotkeyToNextMs.size(),
                 r.missedPresses,
                 bench::summarise(r.hotkeyToNextMs).median,
                 r.ticks,
                 r.withPowerPoint.seconds,
                 r.withoutPowerPoint.seconds,
                 r.footprint.startupMs);
    return r;
}

// Start-up varies more from one start to the next than the other figures do.
constexpr int startsPerRound = 5;

bench::Summary one(double value) { return bench::summarise({value}); }

void print(const bench::Settings& settings, const Collected& app, const Collected& bare,
           const Collected& minimal) {
    const std::string per =
        "s per " + std::to_string(static_cast<int>(settings.idleSeconds)) + " s";
    using S = Row::Spread;
    const std::vector<Row> work = {
        {"Hotkey to next",
         "ms",
         bench::summarise(app.hotkeyMs),
         bench::summarise(bare.hotkeyMs),
         S::Quartiles},
        {"Status tick, first to last call",
         "ms",
         bench::summarise(app.tickMs),
         bench::summarise(bare.tickMs),
         S::Quartiles},
        {"Status tick CPU (idle CPU / ticks)",
         "ms",
         bench::summarise(app.tickCpuMs),
         bench::summarise(bare.tickCpuMs),
         S::Range},
        {"Idle CPU with PowerPoint",
         per,
         bench::summarise(app.cpuWith),
         bench::summarise(bare.cpuWith),
         S::Range},
        {"Idle CPU without PowerPoint",
         per,
         bench::summarise(app.cpuWithout),
         bench::summarise(bare.cpuWithout),
         S::Range},
    };
    const double vantrelKB = static_cast<double>(bench::fileBytes(bench::vantrel().exePath)) / 1024;
    const double minimalKB =
        static_cast<double>(bench::fileBytes(bench::minimalWindow().exePath)) / 1024;
    const std::vector<Row> footprint = {
        {"Peak working set",
         "MB",
         bench::summarise(app.peakMB),
         bench::summarise(minimal.peakMB),
         S::Range,
         1.5},
        {"Private bytes",
         "MB",
         bench::summarise(app.privateMB),
         bench::summarise(minimal.privateMB),
         S::Range,
         1.5},
        {"Exe size", "KB", one(vantrelKB), one(minimalKB), S::Range, 1.5},
        {"Start-up to window shown",
         "ms",
         bench::summarise(app.startupMs),
         bench::summarise(minimal.startupMs),
         S::Range},
    };
    std::printf(
        "\nVantrel under Wine: %d rounds, %d presses a round, idle intervals of %g s, %d starts a "
        "round.\n"
        "Median [quartiles] for presses and ticks, median [min-max] of the rounds or starts "
        "otherwise.\n\n",
        settings.rounds,
        settings.pressesPerRound,
        settings.idleSeconds,
        startsPerRound);
    std::printf("%s\n", bench::formatTable("Bare client", work).c_str());
    std::printf("%s\n", bench::formatTable("Minimal program", footprint).c_str());
    const double bareKB = static_cast<double>(bench::fileBytes(bench::bareClient().exePath)) / 1024;
    const bench::Summary barePeak = bench::summarise(bare.peakMB),
                         barePrivate = bench::summarise(bare.privateMB);
    std::printf(
        "Presses: Vantrel %zu arrived, %d missed; bare client %zu arrived, %d missed.\n"
        "Status ticks seen: Vantrel %d, bare client %d (%zu and %zu with exactly 14 calls).\n"
        "Bare client footprint: peak working set %.1f MB, private bytes %.1f MB, exe %.0f KB.\n"
        "Idle CPU with PowerPoint as GetProcessTimes counts it (10 ms steps): Vantrel %.2f s, bare "
        "client %.2f s.\n",
        app.hotkeyMs.size(),
        app.missed,
        bare.hotkeyMs.size(),
        bare.missed,
        app.ticks,
        bare.ticks,
        app.tickMs.size(),
        bare.tickMs.size(),
        barePeak.median,
        barePrivate.median,
        bareKB,
        bench::summarise(app.timesWith).median,
        bench::summarise(bare.timesWith).median);
    std::fflush(stdout);
}

// Where Vantrel's start-up and private memory go beyond the minimal program's.
void printSplit(const Collected& app, const Collected& minimal, const Collected& commonControls,
                const Collected& libraries, const Collected& withChildren, int children) {
    const auto line = [](const char* what, const Collected& c) {
        std::printf("  %-46s %6.0f ms  %5.1f MB\n",
                    what,
                    bench::summarise(c.startupMs).median,
                    bench::summarise(c.privateMB).median);
    };
    std::printf("\nStart-up and private bytes, step by step (medians):\n");
    line("minimal program, one window", minimal);
    line("+ common controls only (comctl32)", commonControls);
    line("+ OLE, common controls, shell (Vantrel's DLLs)", libraries);
    const std::string plus = "+ " + std::to_string(children) + " plain child windows";
    line(plus.c_str(), withChildren);
    line("Vantrel", app);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const bench::Settings settings = parseSettings(argc, argv);
        win32::ComApartment apartment;
        // Each program once before the timed starts: the first start in a fresh prefix pays for
        // Wine loading its DLLs from disk.
        bench::warmUpStandIn();
        const int children = bench::childWindowCount(bench::vantrel());
        bench::startProgram(bench::minimalWindow());
        bench::startProgram(bench::minimalWithLibraries(children));

        Collected app, bare, minimal, commonControls, libraries, withChildren;
        for (int round = 1; round <= settings.rounds; ++round) {
            std::fprintf(stderr, "round %d of %d: Vantrel\n", round, settings.rounds);
            app.add(report(bench::runRound(bench::vantrel(), settings)));
            std::fprintf(stderr, "round %d of %d: bare client\n", round, settings.rounds);
            bare.add(report(bench::runRound(bench::bareClient(), settings)));
            std::fprintf(stderr, "round %d of %d: minimal program\n", round, settings.rounds);
            minimal.add(bench::startProgram(bench::minimalWindow()));
            commonControls.add(bench::startProgram(bench::minimalWithCommonControls()));
            libraries.add(bench::startProgram(bench::minimalWithLibraries(0)));
            withChildren.add(bench::startProgram(bench::minimalWithLibraries(children)));
            for (int start = 1; start < startsPerRound; ++start) {
                app.startupMs.push_back(bench::startupMs(bench::vantrel()));
                minimal.startupMs.push_back(bench::startupMs(bench::minimalWindow()));
            }
        }
        print(settings, app, bare, minimal);
        printSplit(app, minimal, commonControls, libraries, withChildren, children);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vt_bench: %s\n", failure.what());
        return 1;
    }
}
