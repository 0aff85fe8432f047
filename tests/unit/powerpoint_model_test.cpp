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

}  // namespace
