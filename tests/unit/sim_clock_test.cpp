#include "platform/sim/sim_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timer.h"

namespace {

using platform::Timer;

struct Ticks {
    sim::SimClock clock;
    std::vector<std::string> fired;
    void record(Timer& timer) {
        timer.onTimer = [this, &timer] {
            fired.push_back(timer.name() + "@" + std::to_string(clock.now()));
        };
    }
};

TEST(SimClock, FiresSeveralTimersInTimeOrderAndRearmsThem) {
    Ticks t;
    Timer fast("fast", t.clock), slow("slow", t.clock);
    t.record(fast);
    t.record(slow);
    slow.setInterval(2000);
    fast.setInterval(1000);

    t.clock.advance(4500);

    EXPECT_EQ(t.fired,
              (std::vector<std::string>{
                  "fast@1000", "slow@2000", "fast@2000", "fast@3000", "slow@4000", "fast@4000"}));
    EXPECT_EQ(t.clock.now(), 4500u);
}

TEST(SimClock, SetIntervalRestartsOneIntervalFromNow) {
    Ticks t;
    Timer timer("t", t.clock);
    t.record(timer);
    timer.setInterval(2000);
    t.clock.advance(1500);
    timer.setInterval(2000);
    t.clock.advance(1999);
    EXPECT_TRUE(t.fired.empty());  // not at 2000, where it was due before the restart
    t.clock.advance(1);
    EXPECT_EQ(t.fired, (std::vector<std::string>{"t@3500"}));
    EXPECT_EQ(t.clock.dueAt(timer), 5500u);
}

TEST(SimClock, TimerStoppedInsideAnotherTickDoesNotFire) {
    Ticks t;
    Timer first("first", t.clock), second("second", t.clock);
    first.setInterval(1000);
    second.setInterval(1000);
    first.onTimer = [&] {
        t.fired.emplace_back("first");
        second.setInterval(0);
    };
    t.record(second);
    t.clock.advance(3000);
    EXPECT_EQ(t.fired, (std::vector<std::string>{"first", "first", "first"}));
    EXPECT_FALSE(t.clock.dueAt(second));
}

TEST(SimClock, AdvanceInsideATickFiresTimersDueMeanwhile) {
    Ticks t;
    Timer modal("modal", t.clock), poll("poll", t.clock);
    t.record(poll);
    modal.onTimer = [&] {
        modal.setInterval(0);
        t.clock.advance(2500);  // a message box stays open for 2.5 s
    };
    modal.setInterval(500);
    poll.setInterval(1000);
    t.clock.advance(1000);
    EXPECT_EQ(t.fired, (std::vector<std::string>{"poll@1000", "poll@2000", "poll@3000"}));
    EXPECT_EQ(t.clock.now(), 3000u);
}

// A blocked thread delivers no timer; afterwards each one that fell due fires once, as
// WM_TIMER does, and then keeps its interval.
TEST(SimClock, TimersThatFellDueDuringAStallFireOnceAfterIt) {
    Ticks t;
    Timer poll("poll", t.clock), resize("resize", t.clock);
    t.record(poll);
    t.record(resize);
    poll.setInterval(1000);
    resize.setInterval(2000);
    t.clock.stall(7500);
    EXPECT_TRUE(t.fired.empty());
    t.clock.advance(1000);
    EXPECT_EQ(t.fired, (std::vector<std::string>{"poll@7500", "resize@7500", "poll@8500"}));
    EXPECT_EQ(t.clock.longestStall(), 7500u);
}

}  // namespace
