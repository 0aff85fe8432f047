// The status poll's own rules: when it asks PowerPoint, and when it leaves it alone.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "powerpoint/StatusPoll.h"
#include "testing/standin/sim_world.h"
#include "tests/powerpoint_calls.h"

namespace {

using namespace std::chrono_literals;
using Outcome = StatusPoll::Outcome;

class StatusPollTest : public testing::Test {
protected:
    StatusPollTest() {
        model.openPresentation("Keynote.pptx", 12);
        model.onCall = [this](const std::string&) { ++calls; };
    }

    // The timer's ticks, once a second, up to the time: those that asked PowerPoint, by when
    // they started. A tick may take the clock past the next second (a call waited).
    std::vector<std::uint64_t> tickUntil(std::uint64_t until) {
        std::vector<std::uint64_t> asked;
        for (std::uint64_t second = (sim.clock().now() / 1000 + 1) * 1000; second <= until;
             second += 1000) {
            if (sim.clock().now() > second) continue;  // fell due during a call: not replayed
            sim.clock().advance(second - sim.clock().now());
            const int before = calls;
            last = poll.tick(application, shown);
            if (calls > before) asked.push_back(second);
            if (last.presentationLine) shown = *last.presentationLine;
        }
        return asked;
    }

    standin::SimWorld sim;
    standin::PowerPointModel& model = sim.startPowerPoint();
    CallInFlight call;
    StatusPoll poll{
        sim.automation(), sim.windowAutomation(), sim.windows(), sim.clock(), call, sim.trace()};
    platform::AutomationRef application;
    std::string shown;
    StatusPoll::Tick last;
    int calls = 0;
};

TEST_F(StatusPollTest, AsksEverySecondAndComposesAChangedLineOnly) {
    EXPECT_EQ(tickUntil(3000), (std::vector<std::uint64_t>{1000, 2000, 3000}));
    EXPECT_EQ(last.outcome, Outcome::Found);
    EXPECT_EQ(last.statusLine,
              "Found Microsoft PowerPoint - (Version 16.0, build 16130, Office 2016, 2019, 365)");
    EXPECT_FALSE(last.presentationLine);
    EXPECT_EQ(shown, "Keynote.pptx (12 slides)");
    EXPECT_EQ(application, sim.automation().findActiveObject("PowerPoint.Application"));
}

// PowerPoint in the running-object table: a tick makes the usual calls and asks no window
// anything, neither the window system nor a window for its object model.
TEST_F(StatusPollTest, ATickThatFindsPowerPointInTheTableAsksNoWindow) {
    tickUntil(1000);
    model.clearLog();
    sim.windows().clearLog();
    EXPECT_EQ(tickUntil(2000), (std::vector<std::uint64_t>{2000}));
    EXPECT_EQ(last.outcome, Outcome::Found);
    EXPECT_EQ(model.callLog(), powerpoint_calls::tick());
    EXPECT_TRUE(sim.windows().log().empty());
    EXPECT_TRUE(sim.windowAutomation().log().empty());
}

// The calls hang while the frame answers (the stand-in's two threads can do that): each try
// costs the five-second wait, and the pause after one doubles from two seconds up to thirty; the
// first tick after PowerPoint recovered finds it.
TEST_F(StatusPollTest, BacksOffFromTwoToThirtySecondsWhileCallsTimeOut) {
    sim.runFrameOnItsOwnThread();
    model.hang(120000ms);  // from the first call, at 1000, until 121000
    EXPECT_EQ(tickUntil(125000),
              (std::vector<std::uint64_t>{
                  1000, 8000, 17000, 30000, 51000, 86000, 121000, 122000, 123000, 124000, 125000}));
    EXPECT_EQ(last.outcome, Outcome::Found);
}

// A PowerPoint that answered again is a new start: the next hang is paused two seconds after
// its first timeout, not the thirty the last one had come to.
TEST_F(StatusPollTest, AfterARecoveryTheBackOffStartsAgainAtTwoSeconds) {
    sim.runFrameOnItsOwnThread();
    model.hang(120000ms);
    tickUntil(122000);
    ASSERT_EQ(last.outcome, Outcome::Found);
    model.hang(60000ms);  // from the call at 123000
    EXPECT_EQ(tickUntil(131000), (std::vector<std::uint64_t>{123000, 130000}));
    EXPECT_EQ(last.outcome, Outcome::Busy);
}

// In PowerPoint the frame and the automation are one thread: after the first timeout the poll
// asks only the frame, which costs no wait once the system reports it hung, says that PowerPoint
// does not respond, and finds PowerPoint at the first tick after the frame answers again.
TEST_F(StatusPollTest, AfterATimeoutAsksOnlyTheFrameUntilItAnswers) {
    model.hang(120000ms);  // from the first call, at 1000, until 121000
    EXPECT_EQ(tickUntil(120000), (std::vector<std::uint64_t>{1000}));
    EXPECT_EQ(last.outcome, Outcome::Busy);
    EXPECT_EQ(last.statusLine, "PowerPoint is busy and not responding.");
    EXPECT_EQ(sim.clock().stalledMs(), 5000u);
    EXPECT_EQ(tickUntil(121000), (std::vector<std::uint64_t>{121000}));
    EXPECT_EQ(last.outcome, Outcome::Found);
}

// A PowerPoint that turns calls away at once costs no wait: a pause of two seconds each time.
TEST_F(StatusPollTest, PausesTwoSecondsAfterEachCallTurnedAway) {
    model.beBusy(10000ms);  // until 10000
    EXPECT_EQ(tickUntil(12000),
              (std::vector<std::uint64_t>{1000, 3000, 5000, 7000, 9000, 11000, 12000}));
    EXPECT_EQ(last.outcome, Outcome::Found);
}

TEST_F(StatusPollTest, LeavesPowerPointAloneWhileAnotherCallWaits) {
    const CallInFlight::Scope waiting(call);
    EXPECT_EQ(tickUntil(2000), (std::vector<std::uint64_t>{}));
    EXPECT_EQ(last.outcome, Outcome::Skipped);
}

TEST_F(StatusPollTest, LetsGoOfAPowerPointThatIsNoLongerThere) {
    tickUntil(1000);
    ASSERT_TRUE(application);
    sim.stopPowerPoint();
    tickUntil(2000);
    EXPECT_EQ(last.outcome, Outcome::NotFound);
    EXPECT_FALSE(application);
}

}  // namespace
