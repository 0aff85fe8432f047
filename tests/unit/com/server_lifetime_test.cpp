// Starting, configuring and ending PowerPointStandIn.exe, and what held references do then.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/services/com/win32_automation.h"
#include "testing/standin_server/standin_process.h"
#include "testing/probe/message_pump.h"
#include "testing/probe/ui_probe.h"

namespace {

using platform::AutomationError;
using platform::AutomationRef;
using platform::Variant;
using testsupport::StandInProcess;
using namespace std::chrono_literals;

TEST(ServerLifetime, CommandLineSetsUpPresentationsShowAndFrame) {
    StandInProcess server({"--presentation",
                           "First.pptx:3",
                           "--presentation",
                           "C:\\Talks\\Second.pptx:12",
                           "--show",
                           "--build",
                           "16130",
                           "--rect",
                           "10,20,640,480"});
    AutomationRef deck = server.application()->getObject("ActivePresentation");
    EXPECT_EQ(deck->get("Name"), Variant::text("C:\\Talks\\Second.pptx"));
    EXPECT_EQ(deck->getObject("Slides")->get("Count"), Variant::integer(12));
    EXPECT_NO_THROW(deck->getObject("SlideShowWindow")->get("View"));
    EXPECT_EQ(server.application()->get("build"), Variant::integer(16130));
    EXPECT_EQ(server.control()->get("CurrentSlide"), Variant::integer(1));

    ASSERT_NE(server.frame(), 0u);
    const platform::Rect frame = server.frameRect();
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 20);
    EXPECT_EQ(frame.width(), 640);
    EXPECT_EQ(frame.height(), 480);
}

TEST(ServerLifetime, AttachFindsNothingForAnUnknownProgram) {
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("Vantrel.NoSuchProgram"), nullptr);
}

// Ended or killed, the server leaves references that raise instead of hanging, no active
// object behind, and room for the next server.
TEST(ServerLifetime, HeldReferencesRaiseOnceTheServerHasEnded) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "quit");
        AutomationRef app, deck;
        {
            StandInProcess server({"--presentation", "Deck.pptx:4"});
            app = server.application();
            deck = app->getObject("ActivePresentation");
            if (kill) {
                server.kill();
            } else {
                server.quit();
            }
            EXPECT_FALSE(server.running());
            EXPECT_EQ(server.frame(), 0u);
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(app->get("Version"), AutomationError);
        EXPECT_THROW(deck->get("Name"), AutomationError);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::cout << (kill ? "killed" : "quit") << " server: two stale calls failed in "
                  << took.count() << " ms\n";
        EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"),
                  nullptr);
        app.reset();
        deck.reset();

        StandInProcess next({"--version", "15.0"});
        EXPECT_EQ(next.application()->get("Version"), Variant::text("15.0"));
        const AutomationRef found =
            win32::com::Win32Automation().findActiveObject("PowerPoint.Application");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->get("Version"), Variant::text("15.0"));
    }
}

bool endsWithin(const StandInProcess& server, std::chrono::milliseconds timeout,
                std::chrono::milliseconds& took) {
    const auto start = std::chrono::steady_clock::now();
    while (server.running() && std::chrono::steady_clock::now() - start < timeout)
        probe::waitUntil([] { return false; }, 20ms);
    took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
    return !server.running();
}

// Closed by its user, by the command or by its window, while a client holds the application:
// the window hides, the presentations close and the running-object table forgets it, yet the
// held object answers (Visible shows the empty window again) until it is let go.
TEST(ServerLifetime, ClosedByItsUserItLivesUntilTheLastHeldApplicationGoes) {
    StandInProcess server({"--presentation", "Deck.pptx:4"});
    const probe::Window frame = server.frame();
    ASSERT_TRUE(probe::isVisible(frame));
    server.control()->call("CloseByUser");
    EXPECT_TRUE(probe::waitUntil([&] { return !probe::isVisible(frame); }, 2s));
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"), nullptr);
    EXPECT_THROW(server.application()->get("ActivePresentation"), AutomationError);

    // Its user closes the window too; this test's own reference still holds it.
    AutomationRef held = server.application();
    server.closeByUser();
    EXPECT_EQ(server.application(), nullptr);
    probe::waitUntil([] { return false; }, 500ms);
    ASSERT_TRUE(server.running());
    EXPECT_EQ(held->get("Version"), Variant::text("16.0"));
    held->put("Visible", Variant::boolean(true));
    EXPECT_TRUE(probe::waitUntil([&] { return probe::isVisible(frame); }, 2s));
    // A control object does not keep it.
    EXPECT_EQ(server.control()->get("Visible"), Variant::boolean(true));

    held.reset();
    std::chrono::milliseconds took{};
    EXPECT_TRUE(endsWithin(server, 5s, took));
    std::cout << "closed by its user: ended " << took.count() << " ms after the last release\n";
}

TEST(ServerLifetime, ClosedByItsUserWithNobodyHoldingItEndsAtOnce) {
    StandInProcess server({"--presentation", "Deck.pptx:4"});
    server.closeByUser();
    std::chrono::milliseconds took{};
    EXPECT_TRUE(endsWithin(server, 3s, took));
    std::cout << "closed by its user, held by nobody: ended after " << took.count() << " ms\n";
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"), nullptr);
}

// Application.Quit ends it as its quit command does, while the client still holds its objects:
// they raise from then on, and the running-object table has nothing left.
TEST(ServerLifetime, ApplicationQuitEndsItWhoeverHoldsItsObjects) {
    StandInProcess server({"--presentation", "Deck.pptx:4"});
    const AutomationRef app = server.application();
    const AutomationRef deck = app->getObject("ActivePresentation");
    app->call("Quit");
    std::chrono::milliseconds took{};
    EXPECT_TRUE(endsWithin(server, 5s, took));
    std::cout << "Application.Quit: ended after " << took.count() << " ms\n";
    EXPECT_THROW(deck->get("Name"), AutomationError);
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"), nullptr);
}

}  // namespace
