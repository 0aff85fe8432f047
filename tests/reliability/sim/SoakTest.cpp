// A simulated day of every timer tick, with PowerPoint coming and going, presentations opened
// and closed, slide counts changing and the hotkeys pressed: the display follows, and nothing
// piles up.
#include "tests/program/sim/VantrelFixture.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "tests/reliability/sim/HeapUsage.h"

namespace {

using SoakTest = VantrelTest;

constexpr int Day = 24 * 60 * 60;
constexpr int Cycle = 7 * 60;  // PowerPoint is stopped at the start of each cycle
constexpr auto CtrlAlt =
    platform::RegistrationModifiers::Ctrl | platform::RegistrationModifiers::Alt;
const platform::Rect Dragged{50, 40, 850, 640};

TEST_F(SoakTest, ADayOfTicksKeepsTheDisplayRightAndHoldsNothingMore) {
    std::vector<standin::PowerPointModel*> models;
    standin::PowerPointModel* running = nullptr;
    const auto launch = [&] {
        running = &sim.startPowerPoint();
        running->openPresentation("Keynote.pptx", 12);
        models.push_back(running);
    };
    const auto liveObjects = [&] {
        std::size_t live = 0;
        for (const standin::PowerPointModel* model : models) live += model->liveObjects();
        return live;
    };

    launch();
    start();
    std::size_t mostLive = 0;
    int wrongDisplay = 0, showNotStarted = 0, notResized = 0;
    // Heap growth summed over the stretches between restarts; a restart itself keeps the old
    // model readable in the simulated platform, which is not the program's doing.
    std::int64_t heapGrowth = 0;
    std::optional<std::size_t> stretchStart;

    for (int second = 1; second <= Day; ++second) {
        const int t = second % Cycle;
        if (t == 0) {
            const std::optional<std::size_t> now = heapInUse();
            if (stretchStart && now)
                heapGrowth +=
                    static_cast<std::int64_t>(*now) - static_cast<std::int64_t>(*stretchStart);
            sim.stopPowerPoint();
            running = nullptr;
        }
        if (t == 30) launch();
        if (running) {
            if (t % 60 == 45 && running->activePresentation())
                ++running->activePresentation()->slideCount;
            if (t == 120)
                running->openPresentation("Deck " + std::to_string(second % 7) + ".pptx", 3);
            if (t == 200) running->closeAll();
            if (t == 230) running->openPresentation("Keynote.pptx", 12);
            if (t % 90 == 20) sim.windows().setRect(sim.powerPointWindow(), Dragged);
        }

        sim.clock().advance(1000);

        bool pressed = false;
        if (second % 13 == 0) pressed = sim.hotkeys().press(CtrlAlt, 'N');
        if (second % 29 == 0) pressed = sim.hotkeys().press(CtrlAlt, 'P');

        standin::Presentation* active = running ? running->activePresentation() : nullptr;
        const std::string line =
            active ? active->name + " (" + std::to_string(active->slideCount) + " slides)" : "";
        if ((form->Label1.caption() == "Please start PowerPoint!") == (active != nullptr) ||
            form->Label7.caption() != line)
            ++wrongDisplay;
        if (pressed && active && !active->slideShowRunning) ++showNotStarted;
        if (running && t % 90 == 24 && !(frame() == platform::Rect{50, 40, 50 + 1188, 40 + 720}))
            ++notResized;

        // The simulated platform's own records would grow; they are not the program's.
        if (running) running->clearLog();
        sim.windows().clearLog();
        sim.hotkeys().clearLog();
        mostLive = std::max(mostLive, liveObjects());
        if (t == 35) stretchStart = heapInUse();
    }

    EXPECT_EQ(sim.clock().now(), static_cast<std::uint64_t>(Day) * 1000);
    EXPECT_EQ(wrongDisplay, 0);
    EXPECT_EQ(showNotStarted, 0);
    EXPECT_EQ(notResized, 0);
    EXPECT_TRUE(sim.application().boxes().empty());
    // Between ticks PowerPointApp holds the one automation object, and nothing else does.
    EXPECT_EQ(mostLive, 1u);
    EXPECT_EQ(sim.hotkeys().registered().size(), 2u);
    EXPECT_TRUE(sim.clock().dueAt(form->Timer1) && sim.clock().dueAt(form->Timer2));
    if (heapInUse()) {
        // One lost allocation per tick would come to over a megabyte.
        EXPECT_LT(heapGrowth, 256 * 1024) << "bytes";
        std::cout << "heap growth over the stretches between restarts: " << heapGrowth
                  << " bytes\n";
    }
}

}  // namespace
