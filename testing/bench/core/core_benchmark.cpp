// The program's own cost on the simulated platform: one status tick and one hotkey press of
// the whole program, beside the same automation calls made directly on the stand-in model.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Unit1.h"
#include "app/Vantrel.h"
#include "testing/standin/sim_world.h"

namespace {

constexpr auto CtrlAlt =
    platform::RegistrationModifiers::Ctrl | platform::RegistrationModifiers::Alt;

// The program started beside a running slide show, after its first tick.
struct Running {
    standin::SimWorld sim;
    standin::PowerPointModel& model;
    std::unique_ptr<TForm1> form;

    Running() : model(sim.startPowerPoint()) {
        model.openPresentation("Bench.pptx", 100000).slideShowRunning = true;
        model.presentation(0).currentSlide = 1;
        form = createMainWindow(sim.platform());
        sim.clock().advance(1000);
    }
};

platform::AutomationRef attach(standin::SimWorld& sim) {
    return sim.platform().automation.findActiveObject("PowerPoint.Application");
}

// One second of the program's clock: the status tick, and every other second the resize.
void ProgramStatusTick(benchmark::State& state) {
    Running app;
    for (auto _ : state) {
        app.sim.clock().advance(1000);
        app.model.clearLog();
    }
}
BENCHMARK(ProgramStatusTick);

// The attach and the fourteen reads, nothing else.
void BareStatusTick(benchmark::State& state) {
    Running app;
    static const char* const versions[] = {"10.0", "11.0", "12.0", "14.0", "15.0", "16.0"};
    for (auto _ : state) {
        const platform::AutomationRef ppt = attach(app.sim);
        for (const char* version : versions)
            benchmark::DoNotOptimize(ppt->get("Version").toText() == version);
        benchmark::DoNotOptimize(ppt->get("Name").toText());
        benchmark::DoNotOptimize(ppt->get("Version").toText());
        benchmark::DoNotOptimize(ppt->get("build").toInt64());
        benchmark::DoNotOptimize(ppt->getObject("ActivePresentation")->get("Name").toText());
        benchmark::DoNotOptimize(
            ppt->getObject("ActivePresentation")->getObject("Slides")->get("Count").toText());
        app.model.clearLog();
    }
}
BENCHMARK(BareStatusTick);

void ProgramHotkeyPress(benchmark::State& state) {
    Running app;
    for (auto _ : state) {
        app.sim.hotkeys().press(CtrlAlt, 'N');
        app.model.clearLog();
    }
}
BENCHMARK(ProgramHotkeyPress);

// The command's eight calls (next, then the show made visible and run), on the reference the
// program would hold.
void BareNextSlide(benchmark::State& state) {
    Running app;
    const platform::AutomationRef ppt = attach(app.sim);
    for (auto _ : state) {
        ppt->getObject("ActivePresentation")
            ->getObject("SlideShowWindow")
            ->getObject("View")
            ->call("next");
        ppt->put("Visible", platform::Variant::boolean(true));
        ppt->getObject("ActivePresentation")->getObject("SlideShowSettings")->call("Run");
        app.model.clearLog();
    }
}
BENCHMARK(BareNextSlide);

}  // namespace

BENCHMARK_MAIN();
