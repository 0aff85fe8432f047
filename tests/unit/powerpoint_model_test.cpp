#include "testing/standin/powerpoint_model.h"

#include <gtest/gtest.h>

#include "testing/standin/control_names.h"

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

    const std::vector<std::string> expected{"ActivePresentation",
                                            "SlideShowWindow",
                                            "View",
                                            "next",
                                            "put Visible",
                                            "ActivePresentation",
                                            "SlideShowSettings",
                                            "Run"};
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

}  // namespace
