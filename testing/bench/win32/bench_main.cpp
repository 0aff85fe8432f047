// vt_bench.exe: the real Vantrel.exe beside the stand-in PowerPoint server, each figure beside
// the same figure of a yardstick measured in this run: the bare client for the work, the minimal
// program with Vantrel's DLLs and window tree for start-up and memory.
//   vt_bench [--rounds N] [--presses N] [--idle-seconds S]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>

#include "testing/bench/report/results_table.h"
#include "testing/bench/report/window_tree.h"
#include "testing/bench/win32/programs.h"
#include "testing/bench/win32/process_usage.h"
#include "testing/bench/win32/round.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/text.h"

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
// The exe is one static file; its goal is a size of its own.
constexpr double exeGoalKB = 512;

bench::Summary one(double value) { return bench::summarise({value}); }

double fileKB(const bench::Client& program) {
    return static_cast<double>(bench::fileBytes(program.exePath)) / 1024;
}

// The work against the bare client: what each costs beside the same calls made and nothing else.
void printWork(const bench::Settings& settings, const Collected& app, const Collected& bare,
               double cpuStepSeconds) {
    const std::string per =
        "s per " + std::to_string(static_cast<int>(settings.idleSeconds)) + " s";
    using S = Row::Spread;
    std::vector<Row> work = {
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
    for (Row& row : work)
        if (row.unit == per) row.resolution = cpuStepSeconds;
    std::printf("%s\n", bench::formatTable("Bare client", work).c_str());
}

// Start-up and memory against the minimal program with Vantrel's libraries and window tree; the
// one-window program beside them for information.
void printFootprint(const Collected& app, const Collected& tree, const Collected& minimal) {
    using S = Row::Spread;
    std::vector<Row> footprint = {
        {"Peak working set",
         "MB",
         bench::summarise(app.peakMB),
         bench::summarise(tree.peakMB),
         S::Range,
         1.5},
        {"Private bytes",
         "MB",
         bench::summarise(app.privateMB),
         bench::summarise(tree.privateMB),
         S::Range,
         1.5},
        {"Start-up to window shown",
         "ms",
         bench::summarise(app.startupMs),
         bench::summarise(tree.startupMs),
         S::Range},
        {"Exe size",
         "KB",
         one(fileKB(bench::vantrel())),
         {},
         S::Range,
         exeGoalKB,
         Row::Goal::AtMost},
    };
    footprint[0].information = bench::summarise(minimal.peakMB);
    footprint[1].information = bench::summarise(minimal.privateMB);
    footprint[2].information = bench::summarise(minimal.startupMs);
    footprint[3].information = one(fileKB(bench::minimalWindow()));
    std::printf(
        "%s\n",
        bench::formatTable("Same DLLs and windows", footprint, "One window (information)").c_str());
}

void print(const bench::Settings& settings, const Collected& app, const Collected& bare,
           const Collected& tree, const Collected& minimal, double cpuStepSeconds) {
    std::printf(
        "\nVantrel under Wine: %d rounds, %d presses a round, idle intervals of %g s, %d starts a "
        "round.\n"
        "Median [quartiles] for presses and ticks, median [min-max] of the rounds or starts "
        "otherwise.\n\n",
        settings.rounds,
        settings.pressesPerRound,
        settings.idleSeconds,
        startsPerRound);
    printWork(settings, app, bare, cpuStepSeconds);
    printFootprint(app, tree, minimal);
    const bench::Summary barePeak = bench::summarise(bare.peakMB),
                         barePrivate = bench::summarise(bare.privateMB);
    std::printf(
        "Presses: Vantrel %zu arrived, %d missed; bare client %zu arrived, %d missed.\n"
        "Status ticks seen: Vantrel %d, bare client %d (%zu and %zu with exactly 14 calls).\n"
        "CPU is the kernel's count of each thread, which grows in steps of %.1f ms for a thread "
        "that keeps running\n(measured on a busy thread); a ratio of two figures below one step "
        "gets no verdict.\n"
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
        cpuStepSeconds * 1000,
        barePeak.median,
        barePrivate.median,
        fileKB(bench::bareClient()),
        bench::summarise(app.timesWith).median,
        bench::summarise(bare.timesWith).median);
    std::fflush(stdout);
}

// Where Vantrel's start-up and private memory go beyond the minimal program's.
void printSplit(const Collected& app, const Collected& minimal, const Collected& commonControls,
                const Collected& libraries, const Collected& tree) {
    const auto line = [](const char* what, const Collected& c) {
        std::printf("  %-50s %6.0f ms  %5.1f MB\n",
                    what,
                    bench::summarise(c.startupMs).median,
                    bench::summarise(c.privateMB).median);
    };
    std::printf("\nStart-up and private bytes, step by step (medians):\n");
    line("minimal program, one window", minimal);
    line("+ common controls 6 only (comctl32)", commonControls);
    line("+ OLE, common controls 6, shell (Vantrel's DLLs)", libraries);
    line("+ Vantrel's window tree in place of the one window", tree);
    line("Vantrel", app);
    std::fflush(stdout);
}

// The tree file that the yardstick builds its windows from, gone with the run.
class TreeFile {
public:
    explicit TreeFile(const bench::WindowTree& tree) {
        wchar_t folder[MAX_PATH + 1];
        if (!GetTempPathW(MAX_PATH + 1, folder)) throw std::runtime_error("no temporary folder");
        path_ = std::filesystem::path(folder) / L"vt_bench_window_tree.txt";
        std::ofstream out(path_, std::ios::binary);
        out << bench::serialise(tree);
        if (!out.flush()) throw std::runtime_error("cannot write " + name());
    }
    ~TreeFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TreeFile(const TreeFile&) = delete;
    TreeFile& operator=(const TreeFile&) = delete;
    std::string name() const { return win32::narrow(path_.wstring()); }

private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    try {
        const bench::Settings settings = parseSettings(argc, argv);
        win32::com::ComApartment apartment;
        // Each program once before the timed starts: the first start in a fresh prefix pays for
        // Wine loading its DLLs from disk. Vantrel's start gives the tree the yardstick builds.
        bench::warmUpStandIn();
        const double cpuStep = bench::cpuCounterStepSeconds();
        const bench::WindowTree vantrelTree = bench::windowTreeOf(bench::vantrel());
        const TreeFile treeFile(vantrelTree);
        const bench::Client sameTree = bench::minimalWithWindowTree(treeFile.name());
        const bench::WindowTree yardstickTree = bench::windowTreeOf(sameTree);
        bench::startProgram(bench::minimalWindow());

        Collected app, bare, minimal, commonControls, libraries, tree;
        for (int round = 1; round <= settings.rounds; ++round) {
            std::fprintf(stderr, "round %d of %d: Vantrel\n", round, settings.rounds);
            app.add(report(bench::runRound(bench::vantrel(), settings)));
            std::fprintf(stderr, "round %d of %d: bare client\n", round, settings.rounds);
            bare.add(report(bench::runRound(bench::bareClient(), settings)));
            std::fprintf(stderr, "round %d of %d: minimal programs\n", round, settings.rounds);
            minimal.add(bench::startProgram(bench::minimalWindow()));
            commonControls.add(bench::startProgram(bench::minimalWithCommonControls()));
            libraries.add(bench::startProgram(bench::minimalWithLibraries()));
            tree.add(bench::startProgram(sameTree));
            for (int start = 1; start < startsPerRound; ++start) {
                app.startupMs.push_back(bench::startupMs(bench::vantrel()));
                tree.startupMs.push_back(bench::startupMs(sameTree));
                minimal.startupMs.push_back(bench::startupMs(bench::minimalWindow()));
            }
        }
        print(settings, app, bare, tree, minimal, cpuStep);
        std::printf("\nThe yardstick's windows, read from it as from Vantrel:\n%s",
                    bench::compareTrees(vantrelTree, yardstickTree).c_str());
        printSplit(app, minimal, commonControls, libraries, tree);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vt_bench: %s\n", failure.what());
        return 1;
    }
}
