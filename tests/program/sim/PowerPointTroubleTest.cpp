// The program beside a PowerPoint that has bad days: hung while a deck loads, busy with a
// dialog box, closed by its user while the program holds it.
#include "tests/program/sim/VantrelFixture.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace {

using namespace std::chrono_literals;

const char* const FoundLine =
    "Found Microsoft PowerPoint - (Version 16.0, build 16130, Office 2016, 2019, 365)";

class PowerPointTrouble : public VantrelTest {
protected:
    // Found at 1000 ms. From then on every call is stamped with the time it reached PowerPoint,
    // and every status tick that asked PowerPoint anything with the time it started.
    standin::PowerPointModel& startFound() {
        standin::PowerPointModel& model = startPowerPoint();
        start();
        sim.clock().advance(1000);
        EXPECT_EQ(form->Label1.caption(), FoundLine);
        model.onCall = [this](const std::string& entry) {
            calls.emplace_back(sim.clock().now(), entry);
        };
        auto tick = form->Timer2.onTimer;
        form->Timer2.onTimer = [this, tick] {
            const std::size_t before = calls.size();
            const std::uint64_t at = sim.clock().now();
            tick();
            if (calls.size() > before) asked.push_back(at);
        };
        return model;
    }

    std::vector<std::uint64_t> askedBetween(std::uint64_t from, std::uint64_t to) const {
        std::vector<std::uint64_t> ticks;
        std::copy_if(asked.begin(), asked.end(), std::back_inserter(ticks), [&](std::uint64_t at) {
            return at >= from && at <= to;
        });
        return ticks;
    }

    std::vector<std::pair<std::uint64_t, std::string>> calls;
    std::vector<std::uint64_t> asked;
};

// Windows gives a call up after five seconds; the poll then leaves PowerPoint alone for a
// while, tries again, and shows it once it answers.
TEST_F(PowerPointTrouble, AHangCostsOneTimedOutCallThenThePollBacksOff) {
    standin::PowerPointModel& model = startFound();
    model.hang(8000ms);
    sim.clock().advance(1000);  // the tick at 2000 meets the hang, which lasts until 10000
    EXPECT_EQ(sim.clock().now(), 7000u);
    EXPECT_EQ(form->Label1.caption(), "Please start PowerPoint!");
    EXPECT_EQ(sim.clock().longestStall(), 5000u);

    sim.clock().advance(3000);
    EXPECT_EQ(askedBetween(2000, 10000), (std::vector<std::uint64_t>{2000, 9000}));
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");

    sim.clock().advance(2000);
    EXPECT_EQ(askedBetween(10000, 12000), (std::vector<std::uint64_t>{11000, 12000}));
    EXPECT_TRUE(sim.application().boxes().empty());
}

// A shorter hang ends inside the call; the ticks that fell due meanwhile come once, late, and
// are not run right behind it.
TEST_F(PowerPointTrouble, TicksThatFellDueDuringALongCallAreNotReplayed) {
    standin::PowerPointModel& model = startFound();
    model.hang(3000ms);
    sim.clock().advance(1000);
    EXPECT_EQ(sim.clock().now(), 5000u);
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    sim.clock().advance(2000);
    EXPECT_EQ(askedBetween(2000, 7000), (std::vector<std::uint64_t>{2000, 6000, 7000}));
}

// Turned away at once, the calls cost nothing, but the poll still asks only every other second.
TEST_F(PowerPointTrouble, ABusyPowerPointIsAskedEveryOtherSecondAndShownWhenFree) {
    standin::PowerPointModel& model = startFound();
    sim.clock().advance(1000);
    model.beBusy(8000ms);  // from 2000 to 10000
    sim.clock().advance(8000);
    EXPECT_EQ(askedBetween(2001, 9999), (std::vector<std::uint64_t>{3000, 5000, 7000, 9000}));
    EXPECT_EQ(form->Label1.caption(), "Please start PowerPoint!");
    EXPECT_FALSE(form->Panel1.visible());
    sim.clock().advance(2000);
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    EXPECT_EQ(sim.clock().longestStall(), 0u);
}

// The system's loop that waits for an answer runs timers and hotkeys inside the call, as a
// modal box does: the status tick does not start again on top of it and a press is dropped.
TEST_F(PowerPointTrouble, HandlersRunInsideAWaitingCallLeavePowerPointAlone) {
    standin::PowerPointModel& model = startFound();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 4;
    sim.windows().setRect(sim.powerPointWindow(), {100, 80, 600, 580});
    bool nested = false;
    model.onCall = [&](const std::string& entry) {
        calls.emplace_back(sim.clock().now(), entry);
        if (nested) return;
        nested = true;
        sim.clock().advance(3000);
        form->WMHotKey(1);
    };
    sim.clock().advance(1000);
    EXPECT_EQ(askedBetween(2000, 5000), std::vector<std::uint64_t>{2000});
    EXPECT_EQ(calls.size(), 14u);  // the one tick, nothing nested
    EXPECT_EQ(model.presentation(0).currentSlide, 4);
    EXPECT_EQ(frame(), (platform::Rect{100, 80, 1288, 800}));  // the resize ran meanwhile
    EXPECT_EQ(form->Label1.caption(), FoundLine);
}

// Closed by its user, PowerPoint hides and waits for its clients to let go. The program lets
// go at the next tick, so it can end, and a later press does not bring its window back.
TEST_F(PowerPointTrouble, APowerPointItsUserClosedIsLetGo) {
    standin::PowerPointModel& model = startFound();
    sim.closePowerPointByUser();
    sim.clock().advance(1000);
    EXPECT_EQ(PowerPointApp, nullptr);
    EXPECT_EQ(model.liveObjects(), 0u);
    EXPECT_EQ(form->Label1.caption(), "Please start PowerPoint!");

    calls.clear();
    form->WMHotKey(1);
    form->WMHotKey(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(model.visible());
}

}  // namespace
