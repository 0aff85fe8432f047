#include "testing/standin/powerpoint_model.h"

#include <gtest/gtest.h>

#include "testing/standin/control_names.h"
#include "tests/powerpoint_calls.h"

namespace {

using platform::AutomationRef;
using platform::Variant;
using standin::Fault;
using standin::PowerPointModel;
using standin::StandInError;

// What the next-slide command does, with the failures of its first step dropped.
void nextSlide(const AutomationRef& app) {
    try {
        app->getObject("ActivePresentation")
            ->getObject("SlideShowWindow")
            ->getObject("View")
            ->call("next");
    } catch (const platform::AutomationError&) {}
    app->put("Visible", Variant::boolean(true));
    app->getObject("ActivePresentation")->getObject("SlideShowSettings")->call("Run");
}

Fault faultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const StandInError& e) {
        return e.fault();
    }
    ADD_FAILURE() << "no StandInError raised";
    return Fault::Refused;
}

TEST(PowerPointModel, NextSlideDuringAShowMakesTheseCallsInOrder) {
    PowerPointModel model;
    standin::Presentation& p = model.openPresentation("Talk.pptx", 3);
    p.slideShowRunning = true;
    p.currentSlide = 2;
    std::vector<std::string> stamped;
    model.onCall = [&](const std::string& entry) { stamped.push_back(entry); };

    nextSlide(model.application());

    const std::vector<std::string> expected = powerpoint_calls::slideStep("next");
    EXPECT_EQ(model.callLog(), expected);
    EXPECT_EQ(stamped, expected);
    EXPECT_EQ(p.currentSlide, 3);
    EXPECT_TRUE(model.visible());
}

TEST(PowerPointModel, StepsStayWithinTheSlidesAndRunStartsAStoppedShowAtOne) {
    PowerPointModel model;
    standin::Presentation& p = model.openPresentation("Talk.pptx", 2);
    AutomationRef app = model.application();

    nextSlide(app);  // no show: step 1 fails, Run starts it
    EXPECT_TRUE(p.slideShowRunning);
    EXPECT_EQ(p.currentSlide, 1);
    nextSlide(app);
    nextSlide(app);  // Run on a running show keeps the slide
    EXPECT_EQ(p.currentSlide, 2);

    AutomationRef view =
        app->getObject("activepresentation")->get("SLIDESHOWWINDOW").asObject()->getObject("View");
    view->call("Previous");
    view->call("previous");
    EXPECT_EQ(p.currentSlide, 1);
    EXPECT_EQ(model.callLog().back(), "previous");  // logged as called
}

TEST(PowerPointModel, ReportsWhatTheStatusLineReads) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 12);
    AutomationRef app = model.application();
    EXPECT_EQ(app->get("Name").toText(), "Microsoft PowerPoint");
    EXPECT_EQ(app->get("Version").toText(), "16.0");
    EXPECT_EQ(app->get("build").toInt64(), 16130);
    AutomationRef presentation = app->getObject("ActivePresentation");
    EXPECT_EQ(presentation->get("Name").asText(), "Talk.pptx");
    EXPECT_EQ(presentation->getObject("Slides")->get("Count").toInt64(), 12);

    model.setBuild(Variant::text("abc"));
    EXPECT_THROW(app->get("build").toInt64(), platform::AutomationError);
}

TEST(PowerPointModel, MissingPresentationShowOrNameRaise) {
    PowerPointModel model;
    AutomationRef app = model.application();
    EXPECT_EQ(faultOf([&] { app->get("ActivePresentation"); }), Fault::Refused);
    model.openPresentation("Talk.pptx", 3);
    AutomationRef presentation = app->getObject("ActivePresentation");
    EXPECT_EQ(faultOf([&] { presentation->get("SlideShowWindow"); }), Fault::Refused);
    EXPECT_EQ(faultOf([&] { app->get("Presentations2"); }), Fault::UnknownName);
    model.closeAll();
    EXPECT_EQ(faultOf([&] { presentation->get("Name"); }), Fault::Refused);
}

TEST(PowerPointModel, InjectedFaultsRaiseTheirKindOnceOrAlways) {
    for (Fault fault : {Fault::Refused, Fault::CallRejected, Fault::ServerGone}) {
        PowerPointModel model;
        AutomationRef app = model.application();
        model.fail("version", fault);
        EXPECT_EQ(faultOf([&] { app->get("Version"); }), fault);
        EXPECT_EQ(app->get("Version").asText(), "16.0");  // once only

        model.fail("Visible", fault, true);
        EXPECT_EQ(faultOf([&] { app->put("Visible", Variant::boolean(true)); }), fault);
        EXPECT_EQ(faultOf([&] { app->put("Visible", Variant::boolean(true)); }), fault);
        EXPECT_FALSE(model.visible());
        model.clearFaults();
        app->put("Visible", Variant::boolean(true));
        EXPECT_TRUE(model.visible());
    }
}

TEST(PowerPointModel, FaultMessageNamesTheCallAndTheFault) {
    PowerPointModel model;
    model.fail("Name", Fault::CallRejected);
    try {
        model.application()->get("Name");
        FAIL();
    } catch (const platform::AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("Name"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("rejected"), std::string::npos);
    }
}

TEST(PowerPointModel, WrongTypeSwapsTextAndObjects) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 3);
    AutomationRef app = model.application();
    model.fail("Version", Fault::WrongType);
    EXPECT_EQ(app->get("Version").type(), Variant::Type::Object);
    model.fail("ActivePresentation", Fault::WrongType);
    const Variant notAnObject = app->get("ActivePresentation");
    EXPECT_EQ(notAnObject.type(), Variant::Type::Text);
    EXPECT_THROW(notAnObject.asObject(), platform::AutomationError);
}

TEST(PowerPointModel, EveryReferenceGoesStaleAtShutDown) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 3);
    AutomationRef app = model.application();
    AutomationRef presentation = app->getObject("ActivePresentation");
    AutomationRef control = model.control();
    model.clearLog();

    model.shutDown();

    EXPECT_EQ(faultOf([&] { app->get("Version"); }), Fault::ServerGone);
    EXPECT_EQ(faultOf([&] { app->put("Visible", Variant::boolean(true)); }), Fault::ServerGone);
    EXPECT_EQ(faultOf([&] { presentation->get("Slides"); }), Fault::ServerGone);
    EXPECT_EQ(faultOf([&] { control->get(standin::control::CallLog); }), Fault::ServerGone);
    EXPECT_EQ(faultOf([&] { model.application()->get("Name"); }), Fault::ServerGone);
    EXPECT_TRUE(model.callLog().empty());  // nothing reached the ended process
}

TEST(PowerPointModel, ReferencesOutliveTheModel) {
    AutomationRef app;
    {
        PowerPointModel model;
        app = model.application();
    }
    EXPECT_EQ(faultOf([&] { app->get("Version"); }), Fault::ServerGone);
}

TEST(PowerPointModel, ControlObjectDrivesTheModelWithoutBeingLogged) {
    namespace control = standin::control;
    PowerPointModel model;
    AutomationRef app = model.application();
    AutomationRef c = app->get(control::Get).asObject();

    c->call(control::OpenPresentation, {Variant::text("Deck.pptx"), Variant::integer(4)});
    c->put(control::Build, Variant::text("abc"));
    c->put(control::Name, Variant::text(std::string(100000, 'x')));
    c->put(control::SlideShowRunning, Variant::boolean(true));
    c->call(control::Fail,
            {Variant::text("Count"), Variant::text("gone"), Variant::boolean(false)});
    app->call("ActivePresentation")
        .asObject()
        ->getObject("SlideShowWindow")
        ->get("View")
        .asObject()
        ->call("Next");
    EXPECT_EQ(
        faultOf([&] { app->getObject("ActivePresentation")->getObject("Slides")->get("Count"); }),
        Fault::ServerGone);

    ASSERT_NE(model.activePresentation(), nullptr);
    EXPECT_EQ(model.activePresentation()->name, "Deck.pptx");
    EXPECT_EQ(c->get(control::CurrentSlide).toInt64(), 2);
    EXPECT_EQ(c->get(control::SlideCount).toInt64(), 4);
    EXPECT_EQ(model.build(), Variant::text("abc"));
    EXPECT_EQ(model.name().asText().size(), 100000u);
    EXPECT_EQ(c->get(control::CallLog).asText(),
              "ActivePresentation\nSlideShowWindow\nView\nNext\nActivePresentation\nSlides\nCount");
    c->call(control::ClearLog);
    EXPECT_EQ(c->get(control::CallLog).asText(), "");
    c->call(control::CloseAll);
    EXPECT_EQ(faultOf([&] { app->get("ActivePresentation"); }), Fault::Refused);
}

// A clock the test moves: a wait moves it on.
class TestClock final : public standin::ModelClock {
public:
    Milliseconds now() override { return now_; }
    void wait(Milliseconds duration) override {
        waits.push_back(duration.count());
        now_ += duration;
    }
    void pass(Milliseconds duration) { now_ += duration; }
    std::vector<long long> waits;

private:
    Milliseconds now_{1000};
};

// Hung, the next call waits the whole time and so does every call that comes meanwhile; busy,
// every call is turned away as busy until the time is up. Both are logged, as every call is.
TEST(PowerPointModel, HangAndBusyDelayOrTurnAwayCallsForTheirTime) {
    using namespace std::chrono_literals;
    PowerPointModel model;
    TestClock clock;
    model.setClock(clock);
    AutomationRef app = model.application();

    model.hang(3000ms);
    app->get("Version");
    EXPECT_EQ(clock.waits, std::vector<long long>{3000});
    app->get("Name");
    EXPECT_EQ(clock.waits.size(), 1u);

    model.beBusy(2000ms);
    try {
        app->get("Version");
        ADD_FAILURE() << "not turned away";
    } catch (const StandInError& e) {
        EXPECT_EQ(e.fault(), Fault::ServerBusy);
        EXPECT_TRUE(e.busy());
    }
    clock.pass(2000ms);
    EXPECT_NO_THROW(app->get("Version"));
    EXPECT_EQ(model.callLog(), (std::vector<std::string>{"Version", "Name", "Version", "Version"}));

    AutomationRef c = app->get(standin::control::Get).asObject();
    c->call(standin::control::Hang, {Variant::integer(500)});
    c->call(standin::control::Busy, {Variant::integer(1000)});
    EXPECT_TRUE(model.busyNow());
    EXPECT_EQ(faultOf([&] { app->get("Name"); }), Fault::ServerBusy);
    EXPECT_EQ(clock.waits, (std::vector<long long>{3000, 500}));
}

// Closed by its user with clients attached, it has no presentation and no window, yet its
// objects answer; Visible brings the empty window back.
TEST(PowerPointModel, ClosedByItsUserItStillAnswers) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 3);
    model.setVisible(true);
    AutomationRef app = model.application();
    app->get(standin::control::Get).asObject()->call(standin::control::CloseByUser);
    EXPECT_TRUE(model.closedByUser());
    EXPECT_FALSE(model.visible());
    EXPECT_EQ(faultOf([&] { app->get("ActivePresentation"); }), Fault::Refused);
    EXPECT_EQ(app->get("Version"), Variant::text("16.0"));
    app->put("Visible", Variant::boolean(true));
    EXPECT_TRUE(model.visible());
}

// A deck made as the field check makes its own: an empty presentation, slides added at a place
// with a title each, marked saved and closed; the next one opened before becomes the active one.
TEST(PowerPointModel, DecksAreMadeAndClosedThroughTheObjectModel) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 2);
    AutomationRef app = model.application();
    AutomationRef presentations = app->getObject("Presentations");
    AutomationRef deck = presentations->call("Add", {Variant::integer(-1)}).asObject();
    EXPECT_EQ(deck->get("Name").asText(), "Presentation1");
    EXPECT_EQ(app->getObject("ActivePresentation")->get("Name").asText(), "Presentation1");
    EXPECT_EQ(presentations->get("Count").toInt64(), 2);
    EXPECT_EQ(deck->get("Saved").toInt64(), -1);

    AutomationRef slides = deck->getObject("Slides");
    const auto titleOf = [](const AutomationRef& slide) {
        return slide->getObject("Shapes")
            ->getObject("Title")
            ->getObject("TextFrame")
            ->getObject("TextRange");
    };
    AutomationRef second =
        slides->call("Add", {Variant::integer(1), Variant::integer(11)}).asObject();
    titleOf(second)->put("Text", Variant::text("Slide 2"));
    AutomationRef first =
        slides->call("Add", {Variant::integer(1), Variant::integer(11)}).asObject();
    titleOf(first)->put("Text", Variant::text("Slide 1"));
    EXPECT_EQ(slides->get("Count").toInt64(), 2);
    // A slide is its place: the one added before the first moved it to the second.
    EXPECT_EQ(titleOf(second)->get("Text").asText(), "Slide 1");
    EXPECT_EQ(model.activePresentation()->titles, (std::vector<std::string>{"Slide 1", "Slide 2"}));
    EXPECT_EQ(faultOf([&] {
                  slides->call("Add", {Variant::integer(4), Variant::integer(11)});
              }),
              Fault::Refused);
    EXPECT_EQ(faultOf([&] { slides->call("Add", {Variant::integer(1)}); }), Fault::Refused);
    EXPECT_EQ(deck->get("Saved").toInt64(), 0);

    deck->put("Saved", Variant::boolean(true));
    EXPECT_EQ(deck->get("Saved").toInt64(), -1);
    deck->call("Close");
    EXPECT_EQ(presentations->get("Count").toInt64(), 1);
    EXPECT_EQ(app->getObject("ActivePresentation")->get("Name").asText(), "Talk.pptx");
    EXPECT_EQ(faultOf([&] { deck->get("Name"); }), Fault::Refused);
    EXPECT_EQ(faultOf([&] { titleOf(first); }), Fault::Refused);
    EXPECT_EQ(presentations->call("Add", {}).asObject()->get("Name").asText(), "Presentation2");
}

// The show's window is the same while the show runs, Run on a running show included; a show
// started again has a new one. Each running show counts once among the slide show windows.
TEST(PowerPointModel, AShowKeepsItsWindowAndPlaceThroughRunAndEndsAtExit) {
    PowerPointModel model;
    AutomationRef app = model.application();
    AutomationRef windows = app->getObject("SlideShowWindows");
    model.openPresentation("First.pptx", 6);
    EXPECT_EQ(windows->get("Count").toInt64(), 0);
    app->getObject("ActivePresentation")->getObject("SlideShowSettings")->call("Run");
    const std::int64_t first =
        app->getObject("ActivePresentation")->getObject("SlideShowWindow")->get("HWND").toInt64();
    model.openPresentation("Second.pptx", 3);
    AutomationRef second = app->getObject("ActivePresentation");
    second->getObject("SlideShowSettings")->call("Run");
    EXPECT_EQ(windows->get("Count").toInt64(), 2);

    AutomationRef view = second->getObject("SlideShowWindow")->getObject("View");
    const std::int64_t window = second->getObject("SlideShowWindow")->get("HWND").toInt64();
    EXPECT_NE(window, 0);
    EXPECT_NE(window, first);
    view->call("GotoSlide", {Variant::integer(3)});
    EXPECT_EQ(view->get("CurrentShowPosition").toInt64(), 3);
    EXPECT_EQ(faultOf([&] { view->call("GotoSlide", {Variant::integer(4)}); }), Fault::Refused);
    second->getObject("SlideShowSettings")->call("Run");
    EXPECT_EQ(view->get("CurrentShowPosition").toInt64(), 3);
    EXPECT_EQ(second->getObject("SlideShowWindow")->get("HWND").toInt64(), window);

    view->call("Exit");
    EXPECT_EQ(windows->get("Count").toInt64(), 1);
    EXPECT_EQ(faultOf([&] { view->get("CurrentShowPosition"); }), Fault::Refused);
    EXPECT_EQ(faultOf([&] { second->get("SlideShowWindow"); }), Fault::Refused);
    second->getObject("SlideShowSettings")->call("Run");
    EXPECT_EQ(view->get("CurrentShowPosition").toInt64(), 1);
    const std::int64_t restarted = second->getObject("SlideShowWindow")->get("HWND").toInt64();
    EXPECT_NE(restarted, window);
    EXPECT_NE(restarted, first);
}

// What Run does to a running show, as PowerPoint might: start it again at its first slide a while
// after the call (seen by the first call after that), or give it a new window at once.
TEST(PowerPointModel, RunOnARunningShowRestartsItLaterOrGivesItANewWindowWhereToldTo) {
    using namespace std::chrono_literals;
    PowerPointModel model;
    TestClock clock;
    model.setClock(clock);
    model.openPresentation("Talk.pptx", 6);
    AutomationRef deck = model.application()->getObject("ActivePresentation");
    AutomationRef settings = deck->getObject("SlideShowSettings");
    const auto slide = [&] {
        return deck->getObject("SlideShowWindow")->getObject("View")->get("CurrentShowPosition");
    };
    const auto window = [&] { return deck->getObject("SlideShowWindow")->get("HWND").toInt64(); };
    settings->call("Run");
    deck->getObject("SlideShowWindow")->getObject("View")->call("GotoSlide", {Variant::integer(3)});
    const std::int64_t first = window();

    model.setRunOnRunningShow({1000ms, false});
    settings->call("Run");
    clock.pass(999ms);
    EXPECT_EQ(slide(), Variant::integer(3));
    clock.pass(1ms);
    EXPECT_EQ(slide(), Variant::integer(1));
    EXPECT_EQ(window(), first);
    // A show ended meanwhile is not started again.
    settings->call("Run");
    deck->getObject("SlideShowWindow")->getObject("View")->call("Exit");
    clock.pass(2000ms);
    EXPECT_EQ(faultOf([&] { slide(); }), Fault::Refused);

    settings->call("Run");
    model.setRunOnRunningShow({std::nullopt, true});
    const std::int64_t before = window();
    settings->call("Run");
    EXPECT_NE(window(), before);
    EXPECT_EQ(slide(), Variant::integer(1));
    EXPECT_EQ(model.showWindows(), std::vector<std::int64_t>{window()});
}

// A show's type is the settings' ShowType; where the process has windows for the shows, it is
// told of every window a show gets and says where each is, in points.
TEST(PowerPointModel, ShowTypeAndTheShowsWindowAreThoseOfTheProcess) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 6);
    AutomationRef deck = model.application()->getObject("ActivePresentation");
    AutomationRef settings = deck->getObject("SlideShowSettings");
    EXPECT_EQ(settings->get("ShowType"), Variant::integer(1));
    EXPECT_EQ(faultOf([&] { settings->put("ShowType", Variant::integer(5)); }), Fault::Refused);
    settings->call("Run");
    AutomationRef show = deck->getObject("SlideShowWindow");
    EXPECT_EQ(show->get("Width"), Variant::real(768));
    EXPECT_EQ(show->get("Height"), Variant::real(576));
    show->getObject("View")->call("Exit");

    std::vector<int> given;
    model.setShowWindows(
        [&](standin::Presentation& p) {
            given.push_back(p.showType);
            if (p.showType == 2) p.showWindow = 0x2004A;
        },
        [](const standin::Presentation& p) {
            return p.showWindow == 0x2004A ? standin::ShowBounds{120, 90, 600, 450}
                                           : standin::ShowBounds{0, 0, 1440, 900};
        });
    settings->put("ShowType", Variant::integer(2));
    settings->call("Run");
    EXPECT_EQ(given, std::vector<int>{2});
    EXPECT_EQ(show->get("HWND").toInt64(), 0x2004A);
    EXPECT_EQ(show->get("Left"), Variant::real(120));
    EXPECT_EQ(show->get("Top"), Variant::real(90));
    EXPECT_EQ(show->get("Width"), Variant::real(600));
    EXPECT_EQ(show->get("Height"), Variant::real(450));
    EXPECT_EQ(model.showWindows(), std::vector<std::int64_t>{0x2004A});
}

// A fault armed on one collection's member fails that collection's calls alone.
TEST(PowerPointModel, AFaultOfOneCollectionsMemberLeavesTheOthersAlone) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 6);
    AutomationRef app = model.application();
    model.fail("Presentations.Count", Fault::Refused, true);
    EXPECT_EQ(app->getObject("ActivePresentation")->getObject("Slides")->get("Count"),
              Variant::integer(6));
    EXPECT_EQ(app->getObject("SlideShowWindows")->get("Count"), Variant::integer(0));
    EXPECT_EQ(faultOf([&] { app->getObject("Presentations")->get("count"); }), Fault::Refused);
    EXPECT_EQ(faultOf([&] { app->getObject("Presentations")->get("Count"); }), Fault::Refused);
    model.clearFaults();
    EXPECT_EQ(app->getObject("Presentations")->get("Count"), Variant::integer(1));
}

// FileDialog(type).Show returns when its dialog closes; meanwhile every other call of
// PowerPoint's is turned away as busy, and logged as every call is. The model alone has no dialog.
TEST(PowerPointModel, AFileDialogKeepsPowerPointBusyWhileItIsOpen) {
    PowerPointModel model;
    AutomationRef app = model.application();
    AutomationRef dialog = app->call("FileDialog", {Variant::integer(1)}).asObject();
    EXPECT_EQ(faultOf([&] { dialog->call("Show"); }), Fault::Refused);
    EXPECT_EQ(faultOf([&] { app->call("FileDialog", {Variant::integer(7)}); }), Fault::Refused);
    EXPECT_EQ(faultOf([&] { app->call("FileDialog"); }), Fault::Refused);

    bool pressAction = false;
    Fault meanwhile = Fault::Refused;
    model.setModalDialog([&] {
        EXPECT_TRUE(model.busyNow());
        meanwhile = faultOf([&] { app->get("Name"); });
        return pressAction;
    });
    model.clearLog();
    EXPECT_EQ(dialog->call("Show").toInt64(), 0);
    EXPECT_EQ(meanwhile, Fault::ServerBusy);
    EXPECT_FALSE(model.busyNow());
    pressAction = true;
    EXPECT_EQ(dialog->call("Show").toInt64(), -1);
    EXPECT_EQ(model.callLog(), (std::vector<std::string>{"Show", "Name", "Show", "Name"}));
    EXPECT_EQ(app->get("Name").asText(), "Microsoft PowerPoint");
}

// Quit closes every presentation and ends the process: the hook hears it once, and every object
// handed out is gone.
TEST(PowerPointModel, QuitEndsThePowerPointThatWasAsked) {
    PowerPointModel model;
    model.openPresentation("Talk.pptx", 3);
    AutomationRef app = model.application();
    AutomationRef presentation = app->getObject("ActivePresentation");
    int quits = 0;
    model.onQuit = [&] { ++quits; };
    app->call("Quit");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(model.activePresentation(), nullptr);
    EXPECT_EQ(faultOf([&] { app->get("Name"); }), Fault::ServerGone);
    EXPECT_EQ(faultOf([&] { presentation->get("Name"); }), Fault::ServerGone);
    EXPECT_EQ(model.callLog().back(), "Quit");
}

}  // namespace
