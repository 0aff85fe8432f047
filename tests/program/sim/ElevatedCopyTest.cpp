// A copy run as administrator: the messages other programs send to its main window are let
// through its message filter, and a later start that may not open its lock hands over and ends.
// A start run as administrator beside a copy that is not says so before it hands over.
#include "tests/program/sim/VantrelFixture.h"

#include "platform/sim/sim_instance_lock.h"
#include "app/OnlyCopy.h"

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
    const char* name;
    InstanceLockAnswer answer;
    platform::Integrity copy;  // the running copy's integrity level against this start's
    bool runs;
    std::vector<std::string> asked;
    std::vector<std::string> traced;
    std::vector<std::string> told;  // what the user was told, each with what was asked before
};

const char* const ElevatedBesideCopy =
    "Vantrel is already running, without administrator rights. To run it as administrator, "
    "first exit that copy: close its window, or choose \"Exit\" in its notification icon's "
    "menu. Then start Vantrel as administrator again. Its window comes back when you close this "
    "message.";

// The lock of a copy run as administrator is one that a start which is not elevated may not
// open: that start is a second copy all the same, never the first. A start run as administrator
// opens the lock of a copy that is not, and tells its user, before the copy comes back, that it
// must be exited first.
TEST(OneCopyAtATime, OnlyTheFirstCopyRunsAndAnElevatedStartBesideANormalCopySaysSo) {
    using platform::Integrity;
    const StartCase cases[] = {
        {"first", InstanceLockAnswer::Created, Integrity::Same, true, {"claim"}, {}, {}},
        {"second",
         InstanceLockAnswer::AlreadyExists,
         Integrity::Same,
         false,
         {"claim", "integrity", "show"},
         {},
         {}},
        {"second, run as administrator beside a copy that is not",
         InstanceLockAnswer::AlreadyExists,
         Integrity::Lower,
         false,
         {"claim", "integrity", "show"},
         {"Another copy runs without the rights this one has (as administrator); this start "
          "tells its user, asks it to come back and ends"},
         {std::string("claim integrity: ") + ElevatedBesideCopy}},
        {"second, beside a copy run as administrator whose lock it may open",
         InstanceLockAnswer::AlreadyExists,
         Integrity::Higher,
         false,
         {"claim", "integrity", "show"},
         {},
         {}},
        {"beside a copy run as administrator",
         InstanceLockAnswer::AccessDenied,
         Integrity::Higher,
         false,
         {"claim", "show"},
         {"Another copy runs with rights this one lacks (as administrator, or as another user); "
          "this start asks it to come back and ends"},
         {}},
        {"no lock to be had",
         InstanceLockAnswer::Failed,
         Integrity::Same,
         true,
         {"claim"},
         {"The one-copy lock could not be had; this copy runs without it"},
         {}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimInstanceLock lock(
            c.answer, [] { return true; }, c.copy);
        sim::SimTrace trace;
        std::vector<std::string> told;
        int runs = 0;
        const int exitCode = runAsOnlyCopy(
            lock,
            trace,
            [&](const std::string& text) {
                std::string before;
                for (const std::string& asked : lock.log())
                    before += (before.empty() ? "" : " ") + asked;
                told.push_back(before.append(": ").append(text));
            },
            [&] {
                ++runs;
                return 7;
            });
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        EXPECT_EQ(exitCode, c.runs ? 7 : 0);
        EXPECT_EQ(lock.log(), c.asked);
        EXPECT_EQ(std::vector<std::string>(trace.lines().begin(), trace.lines().end()), c.traced);
        EXPECT_EQ(told, c.told);
    }
}

// A later start beside this copy. Run without administrator rights beside this copy run so, it
// gets "access denied" for the lock, and its request reaches this copy only as the filter lets it
// through; run as administrator beside this copy run without, it opens the lock.
class LaterStart {
public:
    explicit LaterStart(standin::SimWorld& running,
                        InstanceLockAnswer answer = InstanceLockAnswer::AccessDenied,
                        platform::Integrity copy = platform::Integrity::Higher)
        : lock_(
              answer,
              [&running] {
                  if (!running.messageFilter().passes(OutsideMessage::ShowInstance)) return false;
                  running.application().onShowRequest();
                  return true;
              },
              copy) {}

    // Its exit code; whether it made a copy of its own is in ranProgram.
    int run() {
        return runAsOnlyCopy(
            lock_,
            trace,
            [this](const std::string& text) { told.push_back(text); },
            [this] {
                ranProgram = true;
                return 0;
            });
    }

    sim::SimTrace trace;
    std::vector<std::string> told;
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

// A start as administrator beside this copy, which runs without, in the tray with a size typed
// and not saved: the start tells its user to exit this copy first and ends; this copy comes back
// to the screen with what it holds.
TEST_F(ElevatedCopyTest, AnElevatedStartBesideThisCopyTellsItsUserAndBringsItBackAsItWas) {
    start();
    form->Edit1.userType(U'0');
    const std::string typed = form->Edit1.text();
    ASSERT_TRUE(form->Image2.visible());
    form->SRColorButton2.userClick();
    ASSERT_TRUE(form->inTray());
    LaterStart later(sim, InstanceLockAnswer::AlreadyExists, platform::Integrity::Lower);
    EXPECT_EQ(later.run(), 0);
    EXPECT_FALSE(later.ranProgram);
    EXPECT_EQ(later.told, std::vector<std::string>{ElevatedBesideCopy});
    EXPECT_FALSE(form->inTray());
    EXPECT_TRUE(sim.tray().mainWindowVisible());
    EXPECT_EQ(form->Edit1.text(), typed);
    EXPECT_TRUE(form->Image2.visible());
    EXPECT_EQ(settings(), "<none>");
    EXPECT_TRUE(sim.application().boxes().empty());
}

}  // namespace
