// The real program beside a PowerPoint on its bad days: a call that hangs (a large deck
// loading), calls turned away (a modal dialog open), a frame window whose thread stops, a
// PowerPoint its user closes while the program holds it, a maximised frame, a combination held
// down, and one that another program holds. Each test prints what Wine did, in figures.
#include <algorithm>
#include <functional>
#include <iostream>

#include "testing/probe/debug_output.h"
#include "testing/probe/host.h"
#include "tests/program/wine/PowerPointBeside.h"
#include "tests/powerpoint_calls.h"

namespace {

using platform::Variant;
using testsupport::StandInProcess;
using Clock = std::chrono::steady_clock;

constexpr double StateMs = 8000;
// One status tick, with the footer composed anew.
const std::size_t TickCalls = powerpoint_calls::tickWithNewLine().size();
// Vantrel's window must answer WM_GETTEXT within this: far more than a window that delivers its
// messages needs, far less than the eight seconds that a window frozen by the state would take.
constexpr auto AnswerBound = 4000ms;

const platform::Rect TargetFrame{60, 40, 60 + 1188, 40 + 720};  // the default size

std::chrono::milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

void pause(std::chrono::milliseconds duration) {
    probe::waitUntil([] { return false; }, duration);
}

struct Answering {
    long long longestMs = 0;
    int probes = 0;
    bool always = true;  // every probe was answered within AnswerBound
};

// Sends WM_GETTEXT to the window again and again for the time and keeps the longest wait for
// the answer; `meanwhile` runs between two probes with the time since the start. Under Wine a
// thread that waits in COM's modal loop for another program's answer still delivers the messages
// sent to it (within a few milliseconds here); only a thread that runs without looking at its
// queue leaves them waiting.
Answering watchAnswers(probe::Window window, std::chrono::milliseconds duration,
                       const std::function<void(std::chrono::milliseconds)>& meanwhile = {}) {
    Answering answering;
    const Clock::time_point start = Clock::now();
    while (since(start) < duration) {
        const Clock::time_point sent = Clock::now();
        answering.always = probe::answers(window, AnswerBound) && answering.always;
        answering.longestMs = std::max<long long>(answering.longestMs, since(sent).count());
        ++answering.probes;
        if (meanwhile) meanwhile(since(start));
        pause(50ms);
    }
    return answering;
}

class PowerPointStates : public ProgramTest {
protected:
    // PowerPoint with a running show.
    void startPowerPoint(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = standInArgs();
        args.insert(args.end(), extra.begin(), extra.end());
        ppt = std::make_unique<StandInProcess>(args);
        ppt->control()->put("SlideShowRunning", Variant::boolean(true));
    }

    // Vantrel, once it shows that it found PowerPoint.
    void startVantrel(const std::function<void(probe::ProgramProcess&)>& beforeWindow =
                          [](probe::ProgramProcess&) {}) {
        app = std::make_unique<VantrelApp>(beforeWindow);
        ASSERT_TRUE(probe::waitUntil([&] { return statusLine(*app) == FoundLine; }, ProgramLimit))
            << statusLine(*app);
    }

    void start() {
        startPowerPoint();
        startVantrel();
    }

    int currentSlide() const {
        return static_cast<int>(ppt->control()->get("CurrentSlide").toInt64());
    }

    // After a state that ended at `endMs` (on the stamps' clock): the status line is back (how
    // soon is printed), the program runs without a box, and the two seconds after the end hold
    // no more than two ticks' calls (no flood of ticks that fell due meanwhile). Returns those
    // calls.
    std::vector<std::string> expectRecoveryAfter(double endMs, const char* state) {
        const bool found =
            probe::waitUntil([&] { return statusLine(*app) == FoundLine; }, ProgramLimit);
        EXPECT_TRUE(found) << statusLine(*app);
        std::cout << state << ": the status line read \"Found\" "
                  << static_cast<long long>(std::max(0.0, StandInProcess::counterMs() - endMs))
                  << " ms after the end\n";
        EXPECT_TRUE(app->process().running());
        EXPECT_EQ(probe::messageBoxText(app->process().processId()), "");

        pause(std::chrono::milliseconds(
            static_cast<long long>(std::max(0.0, endMs + 2100 - StandInProcess::counterMs()))));
        std::vector<std::string> after;
        for (const StandInProcess::StampedCall& call : ppt->callStamps())
            if (call.ms >= endMs && call.ms < endMs + 2000) after.push_back(call.entry);
        std::cout << state << ": " << after.size() << " calls in the 2 s after the end:";
        for (const std::string& entry : after) std::cout << ' ' << entry;
        std::cout << '\n';
        EXPECT_LE(after.size(), 2 * TickCalls) << ::testing::PrintToString(after);
        return after;
    }

    static void report(const char* state, const Answering& answering) {
        std::cout << state << ": the longest WM_GETTEXT to Vantrel took " << answering.longestMs
                  << " ms (" << answering.probes << " probes)\n";
    }

    std::unique_ptr<StandInProcess> ppt;
    std::unique_ptr<VantrelApp> app;
};

// Vantrel's next call hangs, within a second (at once here: the hang is armed in the tick that
// first showed the status line); the calls of a tick wait for its answer. Wine cannot cancel a
// call that waits: its COM asks the message filter, whose cancel after five seconds still waits
// for the server's answer, so the hung tick lasts the whole hang. The press comes one to two
// seconds into the hang.
TEST_F(PowerPointStates, AHangLeavesTheWindowAnsweringDropsThePressAndFloodsNothing) {
    start();
    ppt->clearLog();
    ppt->hang(std::chrono::milliseconds(static_cast<long long>(StateMs)));
    const double armed = StandInProcess::counterMs();
    double pressed = 0;
    const Answering answering = watchAnswers(app->window(), 9500ms, [&](auto elapsed) {
        if (pressed == 0 && elapsed >= 2s) {
            probe::pressKeys(CtrlAlt, 'N');
            pressed = StandInProcess::counterMs();
        }
    });
    report("hang", answering);
    EXPECT_TRUE(answering.always);

    const std::vector<StandInProcess::StampedCall> stamps = ppt->callStamps();
    ASSERT_FALSE(stamps.empty());
    const double hangStart = stamps.front().ms;
    std::cout << "hang: the call that hung was " << stamps.front().entry << ", "
              << static_cast<long long>(hangStart - armed) << " ms after the hang was armed; "
              << "the press came " << static_cast<long long>(pressed - hangStart)
              << " ms into the hang\n";
    EXPECT_GT(pressed, hangStart);
    EXPECT_LT(pressed, hangStart + StateMs);
    expectRecoveryAfter(hangStart + StateMs, "hang");
    EXPECT_EQ(currentSlide(), 1);
    const std::vector<std::string> log = ppt->callLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "next"), 0) << ::testing::PrintToString(log);
}

// PowerPoint's automation and its frame are one thread, and a deck that loads stops both: here
// the calls for 6 s and the frame for 15 s. Wine cannot cancel a waiting call, so the tick that
// meets the hang lasts its 6 s and fails as cancelled. From then on Vantrel knows PowerPoint did
// not answer in time and asks only its frame, which the system reports hung: neither a tick nor
// a press made while the frame does not answer calls PowerPoint, and the first tick after the
// frame answers again finds it.
TEST_F(PowerPointStates, AKnownHangIsNotCalledAgainWhileTheFrameDoesNotAnswer) {
    constexpr double CallsHungMs = 6000, FrameHungMs = 15000;
    start();
    ppt->clearLog();
    // Stamped before the call: the hang begins before the call returns, and lasts until then at
    // least.
    const double frameEnd = StandInProcess::counterMs() + FrameHungMs;
    ppt->hangFrame(std::chrono::milliseconds(static_cast<long long>(FrameHungMs)));
    ppt->hang(std::chrono::milliseconds(static_cast<long long>(CallsHungMs)));
    double pressed = 0;
    std::string during;
    const Answering answering = watchAnswers(app->window(), 14500ms, [&](auto elapsed) {
        if (pressed == 0 && elapsed >= 10s) {
            probe::pressKeys(CtrlAlt, 'N');
            pressed = StandInProcess::counterMs();
            during = statusLine(*app);
        }
    });
    report("known hung", answering);
    EXPECT_TRUE(answering.always);
    EXPECT_EQ(during, FoundLine + " - PowerPoint is busy, not responding");

    const std::vector<StandInProcess::StampedCall> stamps = ppt->callStamps();
    ASSERT_FALSE(stamps.empty());
    const double hangStart = stamps.front().ms;
    std::size_t meanwhile = 0;
    for (const StandInProcess::StampedCall& call : stamps)
        if (call.ms > hangStart && call.ms < frameEnd) ++meanwhile;
    std::cout << "known hung: the call that met the hang was " << stamps.front().entry
              << "; the press came " << static_cast<long long>(pressed - hangStart)
              << " ms into it; " << meanwhile
              << " calls reached PowerPoint from then until its frame answered, "
              << static_cast<long long>(frameEnd - hangStart) << " ms in\n";
    EXPECT_EQ(meanwhile, 0u);
    EXPECT_LT(pressed, frameEnd);
    expectRecoveryAfter(frameEnd, "known hung");
    EXPECT_EQ(currentSlide(), 1);
}

// Turned away at once, a tick pauses the poll two seconds, so the spell costs a few quick calls.
TEST_F(PowerPointStates, BusyLeavesTheWindowAnsweringAndTheStatusComesBack) {
    start();
    ppt->clearLog();
    ppt->beBusy(std::chrono::milliseconds(static_cast<long long>(StateMs)));
    const double end = StandInProcess::counterMs() + StateMs;
    // PowerPoint runs: the window keeps what it showed and says that it is busy.
    std::string duringBusy;
    const Answering answering =
        watchAnswers(app->window(),
                     std::chrono::milliseconds(static_cast<long long>(StateMs)),
                     [&](auto elapsed) {
                         if (duringBusy.empty() && elapsed >= 3s) duringBusy = statusLine(*app);
                     });
    report("busy", answering);
    EXPECT_TRUE(answering.always);
    EXPECT_EQ(duringBusy, FoundLine + " - PowerPoint is busy");
    EXPECT_NE(probe::findChildByText(app->window(), DeckLine), 0u);
    std::size_t turnedAway = 0;
    for (const StandInProcess::StampedCall& call : ppt->callStamps())
        if (call.ms < end) ++turnedAway;
    std::cout << "busy: " << turnedAway << " calls turned away in 8 s\n";
    expectRecoveryAfter(end, "busy");
}

// The frame's thread stops with the frame resized away: Vantrel's resize must not wait for it,
// and its status ticks go on. A thread blocked in SendMessage would still answer WM_GETTEXT,
// so the ticks are shown by a presentation opened meanwhile reaching the footer.
TEST_F(PowerPointStates, AFrameHangLeavesTheTicksGoingAndTheFrameIsSizedAfterwards) {
    start();
    ASSERT_TRUE(probe::waitUntil([&] { return ppt->frameRect() == TargetFrame; }, ProgramLimit));
    // A resize of Vantrel's between the move away and the start of the hang would put the frame
    // back first: automatic resizing is off until the hang has begun (hangFrame returns then).
    probe::click(app->control("Auto resize is ON"));
    ASSERT_TRUE(app->waitForText("Auto resize is OFF"));
    const platform::Rect away{60, 40, 700, 500};
    probe::moveWindow(ppt->frame(), away);
    const double end = StandInProcess::counterMs() + StateMs;  // the hang lasts until then at least
    ppt->hangFrame(std::chrono::milliseconds(static_cast<long long>(StateMs)));
    probe::click(app->control("Auto resize is OFF"));
    ASSERT_TRUE(app->waitForText("Auto resize is ON"));
    ASSERT_EQ(ppt->frameRect(), away);

    const std::string renamed = "Renamed.pptx (12 slides)";
    long long openedAt = -1, shownAt = -1, hungAt = -1;
    bool movedDuringHang = false;
    const double watchedFrom = StandInProcess::counterMs() - (end - StateMs);  // into the hang
    const Answering answering = watchAnswers(
        app->window(),
        std::chrono::milliseconds(static_cast<long long>(end - StandInProcess::counterMs()) - 200),
        [&](auto elapsed) {
            if (openedAt < 0 && elapsed >= 1s) {
                ppt->control()->call("OpenPresentation",
                                     {Variant::text("Renamed.pptx"), Variant::integer(12)});
                openedAt = elapsed.count();
            }
            if (openedAt >= 0 && shownAt < 0 && probe::findChildByText(app->window(), renamed))
                shownAt = elapsed.count();
            if (hungAt < 0 && ppt->frameHung())
                hungAt = elapsed.count() + static_cast<long long>(watchedFrom);
            // A round of the watch can end after the hang did, when the resize waiting in the
            // queue has been made: only a look that ended before `end` saw the hung frame.
            const bool moved = !(ppt->frameRect() == away);
            if (StandInProcess::counterMs() < end) movedDuringHang = movedDuringHang || moved;
        });
    report("frame hang", answering);
    EXPECT_TRUE(answering.always);
    std::cout << "frame hang: the footer showed the new presentation " << shownAt - openedAt
              << " ms after it opened; IsHungAppWindow said hung from "
              << (hungAt < 0 ? std::string("never") : std::to_string(hungAt) + " ms") << "\n";
    EXPECT_GE(shownAt, 0);  // while the frame still hung
    EXPECT_FALSE(movedDuringHang);

    // The resize Vantrel posted meanwhile waited in the frame's queue.
    EXPECT_TRUE(probe::waitUntil([&] { return ppt->frameRect() == TargetFrame; }, 2s))
        << ppt->frameRect().width() << "x" << ppt->frameRect().height();
    std::cout << "frame hang: the frame was at the target size "
              << static_cast<long long>(std::max(0.0, StandInProcess::counterMs() - end))
              << " ms after the end\n";
    expectRecoveryAfter(end, "frame hang");
}

// Closed by its user, PowerPoint leaves the running-object table and waits for its clients:
// Vantrel's next tick finds nothing and lets go, and PowerPoint ends.
TEST_F(PowerPointStates, ClosedByItsUserPowerPointEndsOnceVantrelLetsGo) {
    start();
    const Clock::time_point closed = Clock::now();
    ppt->closeByUser();
    EXPECT_TRUE(probe::waitUntil([&] { return !ppt->running(); }, 4s));
    std::cout << "closed by its user: the stand-in ended " << since(closed).count()
              << " ms after the close\n";
    EXPECT_TRUE(probe::waitUntil([&] { return statusLine(*app) == NotFound; }, 2s));
    probe::pressKeys(CtrlAlt, 'N');
    pause(1s);
    EXPECT_TRUE(app->process().running());
    EXPECT_TRUE(probe::answers(app->window(), 2s));
    EXPECT_EQ(probe::messageBoxText(app->process().processId()), "");
}

// Another program still holds the closed PowerPoint, so it lives on: once Vantrel let go, a
// press finds nothing to call and cannot make the empty window visible again. The tick that
// finds the presentations gone may have attached before the close and keeps that reference
// (a press then would still reach PowerPoint); the one after it finds nothing in the table and
// lets go.
TEST_F(PowerPointStates, APressAfterTheUserClosedPowerPointMakesNoCallAndShowsNoWindow) {
    start();
    platform::AutomationRef otherProgram = ppt->application();
    ppt->closeByUser();
    ASSERT_TRUE(probe::waitUntil([&] { return statusLine(*app) == NotFound; }, 3s));
    pause(1500ms);
    ppt->clearLog();
    probe::pressKeys(CtrlAlt, 'N');
    pause(1500ms);
    EXPECT_EQ(ppt->callLog(), std::vector<std::string>{});
    EXPECT_FALSE(probe::isVisible(ppt->frame()));
    EXPECT_TRUE(ppt->running());

    otherProgram.reset();
    EXPECT_TRUE(probe::waitUntil([&] { return !ppt->running(); }, 3s));
}

// Vantrel restores a maximised frame at its restored top-left and sizes it there, at start and
// when it is maximised again later. Wine places no window of another process
// (SetWindowPlacement fails, GetWindowPlacement reports the maximised rectangle as the restored
// one), so there the frame is first restored as it was, and the next resize, two seconds
// later, sizes it.
TEST_F(PowerPointStates, AMaximisedFrameIsRestoredAndSizedAtItsRestoredCorner) {
    startPowerPoint({"--maximised"});
    ASSERT_TRUE(ppt->frameMaximised());
    const Clock::time_point started = Clock::now();
    startVantrel();
    const auto sizedAndRestored = [&] {
        return !ppt->frameMaximised() && ppt->frameRect() == TargetFrame;
    };
    const auto where = [&] {
        const platform::Rect r = ppt->frameRect();
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    };
    EXPECT_TRUE(probe::waitUntil(sizedAndRestored, 4500ms)) << where();
    std::cout << "maximised at start: restored and sized " << since(started).count()
              << " ms after Vantrel started\n";

    ppt->maximiseFrame();
    ASSERT_TRUE(probe::waitUntil([&] { return ppt->frameMaximised(); }, 2s));
    const Clock::time_point maximised = Clock::now();
    EXPECT_TRUE(probe::waitUntil(sizedAndRestored, 4500ms)) << where();
    std::cout << "maximised later: restored and sized " << since(maximised).count()
              << " ms after it was maximised\n";
}

// What the system refuses of another program's window is traced, naming the call and the
// window by the class the system keeps for it. Wine refuses to place the maximised frame
// (SetWindowPlacement), so there the restore is traced; Windows places it, and no restore may be
// traced at all.
TEST_F(PowerPointStates, ARefusedRestoreIsTracedByTheCallAndTheFramesClass) {
    const probe::DebugOutput output;
    startPowerPoint({"--maximised"});
    ASSERT_TRUE(ppt->frameMaximised());
    startVantrel();
    EXPECT_TRUE(probe::waitUntil([&] { return !ppt->frameMaximised(); }, 4500ms));
    std::vector<std::string> restoring;
    for (const std::string& line : output.linesOf(app->process().processId()))
        if (line.rfind("Vantrel: Restoring ", 0) == 0) restoring.push_back(line);
    for (const std::string& line : restoring) {
        std::cout << "debug output: " << line;
        EXPECT_EQ(line.rfind("Vantrel: Restoring a window of class \"pptFrameClass\" (", 0), 0u)
            << line;
        EXPECT_NE(line.find(") failed: "), std::string::npos) << line;
    }
    if (testsupport::underWine()) {
        ASSERT_FALSE(restoring.empty());
        EXPECT_EQ(restoring[0].rfind(
                      "Vantrel: Restoring a window of class \"pptFrameClass\" (SetWindowPlacement) "
                      "failed: ",
                      0),
                  0u)
            << restoring[0];
    }
}

// Held down, the combination's key repeats. Registered with MOD_NOREPEAT, Windows sends one
// hotkey message for it, and the show steps once (not checked here). Under Wine the six
// key-downs stepped the show six times in some runs and once in others, with and without
// MOD_NOREPEAT alike: only that each step is one whole command, and no more steps than
// key-downs, holds there.
TEST_F(PowerPointStates, AHeldCombinationStepsTheShowOnceOnWindowsAndAtMostPerKeyDownUnderWine) {
    constexpr int Downs = 6;
    start();
    if (!probe::bringToForeground(ppt->frame()))
        GTEST_SKIP() << probe::skip::Foreground
                     << "the desktop refused the foreground to the test: the combination would "
                        "not be held in another program";
    ppt->clearLog();
    probe::holdKeys(CtrlAlt, 'N', Downs, 50ms);
    pause(1500ms);
    const int stepped = currentSlide() - 1;
    std::cout << Downs << " key-downs of a held combination stepped the show " << stepped
              << " times\n";
    const std::vector<std::string> log = ppt->callLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "next"), stepped) << ::testing::PrintToString(log);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Run"), stepped);
    if (testsupport::underWine()) {
        EXPECT_GE(stepped, 1);
        EXPECT_LE(stepped, Downs);
    } else {
        EXPECT_EQ(stepped, 1);
    }
}

// Another program holds Ctrl+Alt+N: Vantrel says so once, and the toggle tells that one of the
// two works, which it does.
// The box comes at start-up, before the window shows.
TEST_F(PowerPointStates, ACombinationAnotherProgramHoldsLeavesOneHotkeyActive) {
    const probe::HeldHotkey taken(CtrlAlt, 'N');
    ASSERT_TRUE(taken.held());
    std::string box;
    startPowerPoint();
    startVantrel([&](probe::ProgramProcess& vantrel) {
        const unsigned long pid = vantrel.processId();
        probe::waitUntil([&] { return !(box = probe::messageBoxText(pid)).empty(); }, 10s);
        probe::dismissMessageBox(pid);
    });
    EXPECT_EQ(box, "Unable to register the hotkey Ctrl+Alt+N; another program may be using it.");
    EXPECT_EQ(probe::messageBoxText(app->process().processId()), "");
    EXPECT_NE(probe::findChildByText(app->window(), "One hotkey is active"), 0u);

    ppt->clearLog();
    probe::pressKeys(CtrlAlt, 'P');
    std::vector<std::string> log;
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            log = ppt->callLog();
            return std::find(log.begin(), log.end(), "previous") != log.end();
        },
        2s))
        << ::testing::PrintToString(log);
}

}  // namespace
