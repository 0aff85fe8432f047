// The program beside a PowerPoint that has bad days: hung while a deck loads, busy with a
// dialog box, closed by its user while the program holds it.
#include "tests/program/sim/VantrelFixture.h"

#include "tests/case_names.h"
#include "tests/powerpoint_calls.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <utility>

namespace {

using namespace std::chrono_literals;

const std::string FoundLine =
    "Found Microsoft PowerPoint - (Version 16.0, build 16130, Office 2016, 2019, 365)";
const std::string BusyLine = FoundLine + " - PowerPoint is busy";
const std::string NotRespondingLine = FoundLine + " - PowerPoint is busy, not responding";
const std::string NotOfferedLine =
    "PowerPoint is running but not reachable yet: click any other window once, then go back to "
    "PowerPoint.";
constexpr auto CtrlAlt =
    platform::RegistrationModifiers::Ctrl | platform::RegistrationModifiers::Alt;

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

// Windows gives a call up after five seconds. PowerPoint's frame stopped with the call (one
// thread), so the poll then asks only the frame, and shows PowerPoint at the first tick after
// the frame answers again. Meanwhile the window says it is busy, not that it should be started.
TEST_F(PowerPointTrouble, AHangCostsOneTimedOutCallThenOnlyTheFrameIsAsked) {
    standin::PowerPointModel& model = startFound();
    model.hang(8000ms);
    sim.clock().advance(1000);  // the tick at 2000 meets the hang, which lasts until 10000
    EXPECT_EQ(sim.clock().now(), 7000u);
    EXPECT_EQ(form->Label1.caption(), NotRespondingLine);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    EXPECT_TRUE(form->Panel1.visible());

    sim.windows().clearLog();
    sim.clock().advance(2000);  // to 9000, the end of the pause after the timeout
    EXPECT_EQ(askedBetween(2001, 9000), (std::vector<std::uint64_t>{}));
    const std::string h = std::to_string(sim.powerPointWindow());
    const std::vector<std::string>& asked = sim.windows().log();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "hung " + h), asked.end());
    EXPECT_EQ(form->Label1.caption(), NotRespondingLine);

    sim.clock().advance(3000);
    EXPECT_EQ(askedBetween(9001, 12000), (std::vector<std::uint64_t>{10000, 11000, 12000}));
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    EXPECT_EQ(sim.clock().stalledMs(), 5000u);
    EXPECT_TRUE(sim.application().boxes().empty());
}

// The calls alone hang while the frame answers (the stand-in's two threads can do that): the
// poll leaves PowerPoint alone for a while after the timeout, tries again, and shows it once it
// answers.
TEST_F(PowerPointTrouble, AHangOfTheCallsAloneCostsOneTimedOutCallThenThePollBacksOff) {
    standin::PowerPointModel& model = startFound();
    sim.runFrameOnItsOwnThread();
    model.hang(8000ms);
    sim.clock().advance(1000);  // the tick at 2000 meets the hang, which lasts until 10000
    EXPECT_EQ(sim.clock().now(), 7000u);
    EXPECT_EQ(form->Label1.caption(), NotRespondingLine);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    EXPECT_TRUE(form->Panel1.visible());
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
    EXPECT_EQ(form->Label1.caption(), BusyLine);
    EXPECT_TRUE(form->Panel1.visible());
    EXPECT_TRUE(form->pptimage.visible());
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

// Windows cancels a call that waited five seconds, and the press that waited in the queue
// meanwhile is handled right after it, well within a second of being made. PowerPoint's thread
// is still stuck (a real PowerPoint's frame and automation share it): the press leaves it
// alone instead of waiting out two more calls.
TEST_F(PowerPointTrouble, APressQueuedBehindACancelledCallLeavesAStuckPowerPointAlone) {
    standin::PowerPointModel& model = startFound();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 4;
    model.hang(20000ms);
    sim.windows().freeze(sim.powerPointWindow());
    sim.windows().reportHung(sim.powerPointWindow(), true);
    sim.pressHotkeyAt(6500, CtrlAlt, 'N');
    sim.clock().advance(1000);  // the tick at 2000 is cancelled at 7000; the press follows it
    EXPECT_EQ(sim.clock().now(), 7000u);
    EXPECT_EQ(sim.clock().longestStall(), 5000u);
    EXPECT_EQ(calls.size(), 1u);  // the tick's first call, and nothing for the press
    EXPECT_EQ(sim.trace().lines().back(),
              "Slide step left out: PowerPoint has not answered since a call timed out");
    EXPECT_EQ(model.presentation(0).currentSlide, 4);
}

// Once the frame answers again, a press goes to PowerPoint at once, while the poll is still
// waiting out its pause.
TEST_F(PowerPointTrouble, APressReachesAPowerPointThatRecoveredBeforeThePollAsksAgain) {
    standin::PowerPointModel& model = startFound();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 4;
    const platform::WindowHandle frame = sim.powerPointWindow();
    model.hang(6000ms);  // from the tick at 2000 until 8000; the tick is cancelled at 7000
    sim.windows().freeze(frame);
    sim.windows().reportHung(frame, true);
    sim.clock().post(8000, [&](std::uint64_t) {
        sim.windows().reportHung(frame, false);
        sim.windows().thaw(frame);
    });
    sim.pressHotkeyAt(8500, CtrlAlt, 'N');
    sim.clock().advance(7600);  // to 8600, before the poll asks again at 9000
    EXPECT_EQ(model.presentation(0).currentSlide, 5);
    EXPECT_EQ(askedBetween(2001, 8600), (std::vector<std::uint64_t>{}));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::make_pair(std::uint64_t{8500}, std::string("Run")));
    EXPECT_EQ(sim.clock().longestStall(), 5000u);
}

// The system reports PowerPoint's frame hung: its thread, which answers the calls too, has not
// read its messages for seconds. A press leaves it alone although no call of the program's has
// timed out yet, and goes through once the frame runs again.
TEST_F(PowerPointTrouble, APressLeavesAPowerPointTheSystemReportsHungAlone) {
    standin::PowerPointModel& model = startFound();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 4;
    sim.windows().reportHung(sim.powerPointWindow(), true);
    calls.clear();
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sim.trace().lines().back(),
              "Slide step left out: the system reports PowerPoint as not responding");
    EXPECT_EQ(model.presentation(0).currentSlide, 4);

    sim.windows().reportHung(sim.powerPointWindow(), false);
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_EQ(model.presentation(0).currentSlide, 5);
}

// Turned away at once, a press costs one refused call and no wait: the second half would be
// turned away too.
TEST_F(PowerPointTrouble, ABusyPowerPointCostsAPressOneRefusedCall) {
    standin::PowerPointModel& model = startFound();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 4;
    model.beBusy(5000ms);
    calls.clear();
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_EQ(calls,
              (std::vector<std::pair<std::uint64_t, std::string>>{{1000, "ActivePresentation"}}));
    EXPECT_EQ(sim.clock().longestStall(), 0u);
    EXPECT_EQ(model.presentation(0).currentSlide, 4);
    EXPECT_NE(sim.trace().lines().back().find("Slide step 'next'"), std::string::npos);
}

// A hang of a minute, PowerPoint's frame stopped with it and reported hung after five seconds:
// after the first timeout nothing calls PowerPoint while the frame does not answer, neither a
// tick nor a press, so the window waits once in the whole hang; the window says PowerPoint is
// busy all along, and the first tick after the hang's end shows it again.
TEST_F(PowerPointTrouble, AMinuteLongHangCostsOneWaitAndIsShownAtTheFirstTickAfter) {
    standin::PowerPointModel& model = startFound();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 4;
    model.hang(60000ms);  // from the tick at 2000 until 62000
    for (const std::uint64_t at : {7200, 20000, 45000}) sim.pressHotkeyAt(at, CtrlAlt, 'N');
    sim.clock().advance(60000);  // to 61000
    EXPECT_EQ(askedBetween(2000, 61000), (std::vector<std::uint64_t>{2000}));
    EXPECT_EQ(calls.size(), 1u);  // the tick's first call, which timed out
    EXPECT_EQ(form->Label1.caption(), NotRespondingLine);
    EXPECT_EQ(sim.clock().stalledMs(), 5000u);
    sim.clock().advance(1000);
    EXPECT_EQ(askedBetween(61001, 62000), (std::vector<std::uint64_t>{62000}));
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_EQ(model.presentation(0).currentSlide, 5);
}

// The calls alone hang for a minute while the frame answers: the pauses double from two seconds
// up to thirty while calls keep timing out, the window says PowerPoint is busy all along, and
// the first tick after PowerPoint answers again shows it.
TEST_F(PowerPointTrouble, AMinuteLongHangOfTheCallsAloneIsAskedAfterLongerPauses) {
    standin::PowerPointModel& model = startFound();
    sim.runFrameOnItsOwnThread();
    model.hang(60000ms);  // from the tick at 2000 until 62000
    sim.clock().advance(60000);
    EXPECT_EQ(askedBetween(2000, 61000),
              (std::vector<std::uint64_t>{2000, 9000, 18000, 31000, 52000}));
    EXPECT_EQ(form->Label1.caption(), NotRespondingLine);
    sim.clock().advance(26000);  // to 87000: the pause after the call cancelled at 57000 ends
    EXPECT_EQ(askedBetween(61001, 87000), (std::vector<std::uint64_t>{87000}));
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    sim.clock().advance(1000);
    EXPECT_EQ(askedBetween(87001, 88000), (std::vector<std::uint64_t>{88000}));
}

// PowerPoint started as administrator (or Vantrel was, and PowerPoint not): the system keeps
// its automation and its frame out of reach, and the window says how to mend it; its window is
// not even asked. One of the same level is reached through its window.
TEST_F(PowerPointTrouble, APowerPointOfAnotherIntegrityLevelIsOutOfReachAndSaidSo) {
    const std::pair<platform::Integrity, std::string> cases[] = {
        {platform::Integrity::Higher,
         "PowerPoint runs as administrator and Vantrel does not: start both the same way."},
        {platform::Integrity::Lower,
         "Vantrel runs as administrator and PowerPoint does not: start both the same way."},
        {platform::Integrity::Same, FoundLine},
    };
    startPowerPoint();
    sim.automation().revoke(standin::SimWorld::powerPointProgId);  // out of this one's table
    start();
    for (const auto& [integrity, status] : cases) {
        sim.windows().setIntegrity(sim.powerPointWindow(), integrity);
        sim.clock().advance(1000);
        const bool reached = integrity == platform::Integrity::Same;
        EXPECT_EQ(form->Label1.caption(), status);
        EXPECT_EQ(form->Panel1.visible(), reached);
        EXPECT_EQ(form->Label7.caption(), reached ? "Keynote.pptx (12 slides)" : "");
        EXPECT_EQ(sim.windowAutomation().log().empty(), !reached);
    }
}

// Office enters the running-object table only once its frame first loses the focus. A
// presenter who starts PowerPoint and the show without leaving it has a PowerPoint that its
// document window alone hands out: the tick reaches it there (one call more, Application), and
// a hotkey steps the show. Once PowerPoint is in the table, a tick is the usual one.
TEST_F(PowerPointTrouble, APowerPointNotYetInTheTableIsReachedThroughItsDocumentWindow) {
    standin::PowerPointModel& model = sim.startPowerPointOutsideTheTable();
    model.openPresentation("Keynote.pptx", 12);
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 4;
    start();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    EXPECT_EQ(
        sim.windowAutomation().log(),
        std::vector<std::string>{"native " + std::to_string(sim.powerPointPaneWindow()) + " 500"});
    std::vector<std::string> expected = powerpoint_calls::tickWithNewLine();
    expected.insert(expected.begin(), "Application");
    EXPECT_EQ(model.callLog(), expected);

    model.clearLog();
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_EQ(model.callLog(), powerpoint_calls::slideStep("next"));
    EXPECT_EQ(model.presentation(0).currentSlide, 5);

    sim.powerPointLosesTheFocus();
    sim.windowAutomation().clearLog();
    model.clearLog();
    sim.clock().advance(1000);
    EXPECT_EQ(model.callLog(), powerpoint_calls::tick());
    EXPECT_TRUE(sim.windowAutomation().log().empty());
}

// PowerPoint's document windows, and what each hands out when asked for the object model: the
// pane ("paneClassDC"), which Microsoft documents as handing out a DocumentWindow, is asked first,
// then the document window around it ("mdiClass"). A window that hands out nothing, a reference
// that gives no IDispatch, or a DocumentWindow whose Application fails leaves it to the next; a
// call that timed out ends the search, as the next window's object lives on the same stuck
// thread. Which window gave PowerPoint is traced once, with what the ones before said.
struct WindowWayCase {
    const char* name;
    standin::DocumentWindowAnswers answers;
    void (*arrange)(standin::PowerPointModel&);  // or null
    std::vector<const char*> asked;              // "pane", "document": asked in this order
    std::string status;
    std::string traced;
};

void PrintTo(const WindowWayCase& c, std::ostream* os) { *os << c.name; }

using standin::NativeAnswer;
const std::string ThroughPane =
    "Status tick: PowerPoint reached through its window \"paneClassDC\"";
const std::string ThroughDocument =
    R"(Status tick: PowerPoint reached through its window "mdiClass"; "paneClassDC")";
const std::string NoInterface =
    "Taking the object model a window handed out failed: No such interface supported (HRESULT "
    "0x80004002)";
const std::string NoApplication =
    "Application: the call was refused: this window's DocumentWindow has none";
const std::string NeitherWay =
    "Status tick: PowerPoint's frame is there, but neither the running-object table nor its "
    "document window gives PowerPoint; \"paneClassDC\"";

const WindowWayCase WindowWayCases[] = {
    {"both_answer", {}, nullptr, {"pane"}, FoundLine, ThroughPane},
    {"the_pane_hands_out_nothing",
     {NativeAnswer::DocumentWindow, NativeAnswer::Nothing},
     nullptr,
     {"pane", "document"},
     FoundLine,
     ThroughDocument + " handed out nothing"},
    {"the_panes_answer_gives_no_IDispatch",
     {NativeAnswer::DocumentWindow, NativeAnswer::Unusable},
     nullptr,
     {"pane", "document"},
     FoundLine,
     ThroughDocument + ": " + NoInterface},
    {"the_panes_DocumentWindow_has_no_Application",
     {NativeAnswer::DocumentWindow, NativeAnswer::FailingApplication},
     nullptr,
     {"pane", "document"},
     FoundLine,
     ThroughDocument + ": " + NoApplication},
    {"the_document_windows_answer_gives_no_IDispatch",
     {NativeAnswer::Unusable, NativeAnswer::DocumentWindow},
     nullptr,
     {"pane"},
     FoundLine,
     ThroughPane},
    {"the_document_windows_DocumentWindow_has_no_Application",
     {NativeAnswer::FailingApplication, NativeAnswer::DocumentWindow},
     nullptr,
     {"pane"},
     FoundLine,
     ThroughPane},
    {"neither_answer_gives_PowerPoint",
     {NativeAnswer::FailingApplication, NativeAnswer::Unusable},
     nullptr,
     {"pane", "document"},
     NotOfferedLine,
     NeitherWay + ": " + NoInterface + "; \"mdiClass\": " + NoApplication},
    {"neither_hands_out_anything",
     {NativeAnswer::Nothing, NativeAnswer::Nothing},
     nullptr,
     {"pane", "document"},
     NotOfferedLine,
     NeitherWay + " handed out nothing; \"mdiClass\" handed out nothing"},
    {"both_turned_away",
     {},
     [](standin::PowerPointModel& m) { m.beBusy(10000ms); },
     {"pane", "document"},
     "PowerPoint is busy: it may have a dialog box open.",
     "Status tick: Application: the server is busy, try again later: a dialog box is open"},
    {"the_panes_Application_times_out",
     {},
     [](standin::PowerPointModel& m) { m.hang(20000ms); },
     {"pane"},
     "PowerPoint is busy and not responding.",
     "Status tick: The call was cancelled: no answer in time"},
};

class WindowWay : public PowerPointTrouble, public ::testing::WithParamInterface<WindowWayCase> {};

TEST_P(WindowWay, TheDocumentedWindowIsAskedFirstAndEachFailureLeavesItToTheNext) {
    const WindowWayCase& c = GetParam();
    standin::PowerPointModel& model = sim.startPowerPointOutsideTheTable(c.answers);
    model.openPresentation("Keynote.pptx", 12);
    if (c.arrange) c.arrange(model);
    start();
    sim.clock().advance(1000);
    std::vector<std::string> asked;
    for (const char* window : c.asked) {
        const platform::WindowHandle handle = std::string(window) == "pane"
                                                  ? sim.powerPointPaneWindow()
                                                  : sim.powerPointDocumentWindow();
        asked.push_back("native " + std::to_string(handle) + " 500");
    }
    EXPECT_EQ(sim.windowAutomation().log(), asked);
    EXPECT_EQ(form->Label1.caption(), c.status);
    sim.clock().advance(3000);
    EXPECT_EQ(form->Label1.caption(), c.status);
    EXPECT_EQ(countOf(sim.trace().lines(), c.traced), 1u) << ::testing::PrintToString(
        std::vector<std::string>(sim.trace().lines().begin(), sim.trace().lines().end()));
    EXPECT_TRUE(sim.application().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, WindowWay, ::testing::ValuesIn(WindowWayCases), caseName);

// PowerPoint reached through its window stops (a deck loading: its one thread takes no message,
// and the system reports its frame hung after five seconds). It is treated as one found in the
// table: nothing calls it while its frame does not answer, its reference is kept (letting it go
// is a call to that thread too), the window says it is busy, asking every other second, and the
// first tick after the frame answers again finds it.
TEST_F(PowerPointTrouble, APowerPointReachedThroughItsWindowThatStopsIsKeptAndLeftAlone) {
    standin::PowerPointModel& model = sim.startPowerPointOutsideTheTable();
    model.openPresentation("Keynote.pptx", 12);
    start();
    sim.clock().advance(1000);
    ASSERT_EQ(form->Label1.caption(), FoundLine);
    const std::weak_ptr<platform::AutomationObject> held = PowerPointApp;
    const std::size_t live = model.liveObjects();
    const platform::WindowHandle frame = sim.powerPointWindow();
    sim.windows().freeze(frame);  // from 1000 until 11500
    sim.clock().post(6000, [&](std::uint64_t) { sim.windows().reportHung(frame, true); });
    sim.clock().post(11500, [&](std::uint64_t) {
        sim.windows().reportHung(frame, false);
        sim.windows().thaw(frame);
    });
    model.clearLog();
    sim.windowAutomation().clearLog();
    sim.windows().clearLog();

    sim.clock().advance(10000);  // to 11000
    EXPECT_TRUE(model.callLog().empty());
    EXPECT_TRUE(sim.windowAutomation().log().empty());
    EXPECT_EQ(PowerPointApp, held.lock());
    EXPECT_EQ(model.liveObjects(), live);  // nothing of it let go
    EXPECT_EQ(form->Label1.caption(), NotRespondingLine);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    EXPECT_TRUE(form->Panel1.visible());
    // The poll looked at the frame at 2000, 4000, 6000, 8000 and 10000.
    const std::vector<std::string>& looks = sim.windows().log();
    EXPECT_EQ(std::count(looks.begin(), looks.end(), "integrity " + std::to_string(frame)), 5);
    EXPECT_EQ(sim.clock().stalledMs(), 0u);

    sim.clock().advance(1000);  // the tick at 12000
    EXPECT_EQ(form->Label1.caption(), FoundLine);
    std::vector<std::string> expected = powerpoint_calls::tick();
    expected.insert(expected.begin(), "Application");
    EXPECT_EQ(model.callLog(), expected);
}

// PowerPoint's frame is there, but neither the table nor its windows give PowerPoint: the
// status line says what to do instead of asking to start it. A hidden frame is a PowerPoint its
// user closed.
TEST_F(PowerPointTrouble, APowerPointThatNeitherWayGivesIsSaidNotReachableYet) {
    struct Case {
        const char* name;
        void (*arrange)(standin::SimWorld&);
        std::string status;
        std::size_t asked;  // requests to a window for its object model
    };
    const Case cases[] = {
        {"the document windows hand out nothing",
         [](standin::SimWorld& s) {
             s.windowAutomation().withdraw(s.powerPointDocumentWindow());
             s.windowAutomation().withdraw(s.powerPointPaneWindow());
         },
         NotOfferedLine,
         2},
        {"no document window",
         [](standin::SimWorld& s) { s.windows().removeWindow(s.powerPointDocumentWindow()); },
         NotOfferedLine,
         0},
        {"the frame is hidden",
         [](standin::SimWorld& s) { s.windows().setVisible(s.powerPointWindow(), false); },
         "Please start PowerPoint!",
         0},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.startPowerPointOutsideTheTable().openPresentation("Keynote.pptx", 12);
        sim.clock().advance(1000);
        ASSERT_EQ(form->Label1.caption(), FoundLine);
        c.arrange(sim);
        sim.windowAutomation().clearLog();
        sim.clock().advance(1000);
        EXPECT_EQ(form->Label1.caption(), c.status);
        EXPECT_FALSE(form->Panel1.visible());
        EXPECT_EQ(form->Label7.caption(), "");
        EXPECT_EQ(PowerPointApp, nullptr);
        EXPECT_EQ(sim.windowAutomation().log().size(), c.asked);
    }
    EXPECT_TRUE(sim.application().boxes().empty());
}

// What the program swallows is traced, a lasting failure once. After PowerPoint was found, or
// gone, in between, the same failure is traced again.
TEST_F(PowerPointTrouble, SwallowedFailuresAreTracedALastingOneOnce) {
    struct Between {
        const char* name;
        void (*meanwhile)(standin::SimWorld&);  // a tick follows
        void (*failAgain)(standin::SimWorld&);
    };
    const Between cases[] = {
        {"found in between",
         [](standin::SimWorld& s) { s.powerPoint()->openPresentation("Keynote.pptx", 12); },
         [](standin::SimWorld& s) { s.powerPoint()->closeAll(); }},
        {"gone in between",
         [](standin::SimWorld& s) { s.stopPowerPoint(); },
         [](standin::SimWorld& s) { s.startPowerPoint(); }},
    };
    startFound();
    for (const Between& c : cases) {
        SCOPED_TRACE(c.name);
        sim.trace().clear();
        sim.powerPoint()->closeAll();
        sim.clock().advance(3000);
        ASSERT_EQ(sim.trace().lines().size(), 1u);
        const std::string failure = sim.trace().lines()[0];
        EXPECT_EQ(failure.rfind("Status tick: ", 0), 0u) << failure;
        EXPECT_NE(failure.find("ActivePresentation"), std::string::npos) << failure;
        EXPECT_EQ(form->Label1.caption(), "Please start PowerPoint!");

        c.meanwhile(sim);
        sim.clock().advance(1000);
        c.failAgain(sim);
        sim.clock().advance(2000);
        EXPECT_EQ(std::vector<std::string>(sim.trace().lines().begin(), sim.trace().lines().end()),
                  (std::vector<std::string>{failure, failure}));
        sim.powerPoint()->openPresentation("Keynote.pptx", 12);
        sim.clock().advance(1000);
        ASSERT_EQ(form->Label1.caption(), FoundLine);
    }
}

// Busy or hung before the program ever found it: nothing of it was shown, so the status line
// says alone why PowerPoint does not answer, in words of each state's own.
struct BusyFromTheStart {
    const char* name;
    void (*arrange)(standin::PowerPointModel&);
    const char* status;
};

void PrintTo(const BusyFromTheStart& c, std::ostream* os) { *os << c.name; }

class FoundBusy : public VantrelTest, public ::testing::WithParamInterface<BusyFromTheStart> {};

TEST_P(FoundBusy, ThePowerPointIsSaidBusyInTheWordsOfItsState) {
    standin::PowerPointModel& model = startPowerPoint();
    GetParam().arrange(model);
    start();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label1.caption(), GetParam().status);
    EXPECT_EQ(form->Label7.caption(), "");
}

INSTANTIATE_TEST_SUITE_P(
    States, FoundBusy,
    ::testing::Values(BusyFromTheStart{"dialog_box_open",
                                       [](standin::PowerPointModel& m) { m.beBusy(5000ms); },
                                       "PowerPoint is busy: it may have a dialog box open."},
                      BusyFromTheStart{"hung",
                                       [](standin::PowerPointModel& m) { m.hang(20000ms); },
                                       "PowerPoint is busy and not responding."}),
    caseName);

}  // namespace
