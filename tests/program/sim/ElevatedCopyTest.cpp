// A copy run as administrator: the messages other programs send to its main window are let
// through its message filter, and a later start that may not open its lock hands over and ends.
#include "tests/program/sim/VantrelFixture.h"

#include "platform/sim/sim_instance_lock.h"
#include "platform/single_instance.h"

namespace {

using platform::InstanceLockAnswer;
using platform::OutsideMessage;
using ElevatedCopyTest = VantrelTest;

TEST_F(ElevatedCopyTest, TheShellsAndALaterStartsMessagesAreLetThroughOnceTheWindowExists) {
    start();
    EXPECT_EQ(sim.messageFilter().allowed(),
              (std::vector<OutsideMessage>{OutsideMessage::TaskbarCreated,
                                           OutsideMessage::ShowInstance,
                                           OutsideMessage::TrayCallback}));
    for (const std::string& line : sim.trace().lines())
        EXPECT_EQ(line.find("lower integrity"), std::string::npos) << line;
}

TEST_F(ElevatedCopyTest, ARefusedAllowanceIsTracedNotShownAndTheOthersStillPass) {
    sim.messageFilter().refuse(OutsideMessage::TaskbarCreated);
    start();
    EXPECT_EQ(
        sim.messageFilter().allowed(),
        (std::vector<OutsideMessage>{OutsideMessage::ShowInstance, OutsideMessage::TrayCallback}));
    EXPECT_EQ(countOf(sim.trace().lines(),
                      "Programs of lower integrity cannot reach the main window with Explorer's "
                      "restart (TaskbarCreated): ChangeWindowMessageFilterEx failed: Access is "
                      "denied. (error 5)"),
              1u);
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_FALSE(sim.messageFilter().passes(OutsideMessage::TaskbarCreated));
    EXPECT_TRUE(sim.messageFilter().passes(OutsideMessage::ShowInstance));
}

struct StartCase {
    InstanceLockAnswer answer;
    bool runs;
    std::vector<std::string> asked;
    std::vector<std::string> traced;
};

// The lock of a copy run as administrator is one that a start which is not elevated may not
// open: that start is a second copy all the same, never the first.
TEST(OneCopyAtATime, OnlyTheFirstCopyRunsAndALockItMayNotOpenMeansAnotherCopy) {
    const StartCase cases[] = {
        {InstanceLockAnswer::Created, true, {"claim"}, {}},
        {InstanceLockAnswer::AlreadyExists, false, {"claim", "show"}, {}},
        {InstanceLockAnswer::AccessDenied,
         false,
         {"claim", "show"},
         {"Another copy runs with rights this one lacks (as administrator, or as another user); "
          "this start asks it to come back and ends"}},
        {InstanceLockAnswer::Failed,
         true,
         {"claim"},
         {"The one-copy lock could not be had; this copy runs without it"}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        sim::SimInstanceLock lock(c.answer, [] { return true; });
        sim::SimTrace trace;
        int runs = 0;
        const int exitCode = platform::runAsOnlyCopy(lock, trace, [&] {
            ++runs;
            return 7;
        });
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        EXPECT_EQ(exitCode, c.runs ? 7 : 0);
        EXPECT_EQ(lock.log(), c.asked);
        EXPECT_EQ(std::vector<std::string>(trace.lines().begin(), trace.lines().end()), c.traced);
    }
}

// This copy runs as administrator, in the tray; a later start that is not elevated gets "access
// denied" for the lock, and its request reaches this copy only as the filter lets it through.
class LaterStart {
public:
    explicit LaterStart(standin::SimWorld& elevated)
        : lock_(InstanceLockAnswer::AccessDenied, [&elevated] {
              if (!elevated.messageFilter().passes(OutsideMessage::ShowInstance)) return false;
              elevated.application().onShowRequest();
              return true;
          }) {}

    // Its exit code; whether it made a copy of its own is in ranProgram.
    int run() {
        return platform::runAsOnlyCopy(lock_, trace, [this] {
            ranProgram = true;
            return 0;
        });
    }

    sim::SimTrace trace;
    bool ranProgram = false;

private:
    sim::SimInstanceLock lock_;
};

TEST_F(ElevatedCopyTest, AStartThatMayNotOpenTheLockBringsTheCopyBackAndEnds) {
    start();
    form->SRColorButton2.userClick();
    ASSERT_TRUE(form->inTray());
    LaterStart later(sim);
    EXPECT_EQ(later.run(), 0);
    EXPECT_FALSE(later.ranProgram);
    EXPECT_FALSE(form->inTray());
    EXPECT_TRUE(sim.tray().mainWindowVisible());
    EXPECT_TRUE(sim.tray().foreground());
}

TEST_F(ElevatedCopyTest, WhenTheRequestCannotReachTheCopyTheLaterStartStillEnds) {
    sim.messageFilter().refuse(OutsideMessage::ShowInstance);
    start();
    form->SRColorButton2.userClick();
    LaterStart later(sim);
    EXPECT_EQ(later.run(), 0);
    EXPECT_FALSE(later.ranProgram);
    EXPECT_TRUE(form->inTray());
    EXPECT_EQ(countOf(later.trace.lines(),
                      "Another copy runs, and did not take the request to come back: Asking the "
                      "running copy to come back (PostMessageW) failed: Access is denied. (error "
                      "5)"),
              1u);
}

}  // namespace
