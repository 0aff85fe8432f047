// Late-bound calls from this process into a running PowerPointStandIn.exe over COM.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "testing/standin_server/standin_process.h"
#include "tests/powerpoint_calls.h"

namespace {

using platform::AutomationError;
using platform::AutomationRef;
using platform::Variant;
using testsupport::StandInProcess;

class RemoteCalls : public testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<StandInProcess>(std::vector<std::string>{
            "--name", "Stand-in PowerPoint", "--version", "16.0", "--build", "abc"});
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        control = server->control();
        control->call("CloseAll");
        control->call("ClearFaults");
        control->call("ClearLog");
        app = server->application();
    }

    AutomationRef activePresentation() { return app->getObject("ActivePresentation"); }
    void openDeck(const std::string& name, int slides) {
        control->call("OpenPresentation", {Variant::text(name), Variant::integer(slides)});
    }

    static std::unique_ptr<StandInProcess> server;
    AutomationRef control;
    AutomationRef app;
};

std::unique_ptr<StandInProcess> RemoteCalls::server;

TEST_F(RemoteCalls, TextValuesFromTheCommandLineArriveAsText) {
    EXPECT_EQ(app->get("Name"), Variant::text("Stand-in PowerPoint"));
    EXPECT_EQ(app->get("Version"), Variant::text("16.0"));
}

TEST_F(RemoteCalls, BuildKeepsItsTypeAcrossTheProcessBoundary) {
    const Variant started = app->get("build");
    EXPECT_EQ(started, Variant::text("abc"));
    EXPECT_THROW(started.toInt64(), AutomationError);

    struct Case {
        Variant put;
        std::int64_t expected;
    };
    const Case cases[] = {
        {Variant::integer(16130), 16130},
        {Variant::integer(9876543210LL), 9876543210LL},  // beyond 32 bits
        {Variant::text(" 4266 "), 4266},
        {Variant::real(2.5), 2},
    };
    for (const Case& c : cases) {
        control->put("Build", c.put);
        const Variant build = app->get("build");
        EXPECT_EQ(build, c.put);
        EXPECT_EQ(build.toInt64(), c.expected);
    }
}

TEST_F(RemoteCalls, ActivePresentationFailsWhenNoneIsOpen) {
    EXPECT_THROW(app->get("ActivePresentation"), AutomationError);
    openDeck("Deck.pptx", 7);
    AutomationRef deck = activePresentation();
    EXPECT_EQ(deck->get("Name"), Variant::text("Deck.pptx"));
    EXPECT_EQ(deck->getObject("Slides")->get("Count"), Variant::integer(7));
}

TEST_F(RemoteCalls, SlideShowWindowFailsWithoutARunningShow) {
    openDeck("Deck.pptx", 7);
    EXPECT_THROW(activePresentation()->get("SlideShowWindow"), AutomationError);
}

TEST_F(RemoteCalls, NextSlideSequenceMakesExactlyTheseCalls) {
    openDeck("Deck.pptx", 7);
    control->put("SlideShowRunning", Variant::boolean(true));
    activePresentation()->getObject("SlideShowWindow")->getObject("View")->call("next");
    app->put("Visible", Variant::boolean(true));
    activePresentation()->getObject("SlideShowSettings")->call("Run");

    const std::vector<std::string> expected = powerpoint_calls::slideStep("next");
    EXPECT_EQ(server->callLog(), expected);
    EXPECT_EQ(control->get("CurrentSlide"), Variant::integer(2));
    EXPECT_EQ(control->get("Visible"), Variant::boolean(true));

    // Every logged call also carries a performance-counter stamp, in order.
    const std::vector<std::string> stamps =
        testsupport::splitLines(control->get("CallStamps").asText());
    ASSERT_EQ(stamps.size(), expected.size());
    EXPECT_EQ(stamps[3].rfind("next ", 0), 0u);
    EXPECT_GT(control->get("Frequency").asInteger(), 0);
}

TEST_F(RemoteCalls, InjectedFaultsArriveWithTheirCode) {
    struct Case {
        const char* fault;
        const char* code;
    };
    const Case cases[] = {
        {"rejected", "0x80010001"},  // RPC_E_CALL_REJECTED
        {"gone", "0x80010108"},      // RPC_E_DISCONNECTED
        {"refused", "0x80020009"},   // DISP_E_EXCEPTION, with the description
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        control->call("Fail",
                      {Variant::text("Name"), Variant::text(c.fault), Variant::boolean(true)});
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                app->get("Name");
                ADD_FAILURE() << "no failure";
            } catch (const AutomationError& e) {
                EXPECT_NE(std::string(e.what()).find(c.code), std::string::npos) << e.what();
            }
        }
        control->call("ClearFaults");
        EXPECT_EQ(app->get("Name"), Variant::text("Stand-in PowerPoint"));
    }
}

TEST_F(RemoteCalls, RefusedCallCarriesTheServersDescription) {
    try {
        app->get("ActivePresentation");
        FAIL() << "no failure";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("no presentation is open"), std::string::npos)
            << e.what();
    }
}

TEST_F(RemoteCalls, PresentationNamesRoundTripUnchanged) {
    const std::string names[] = {
        "Pr\xC3\xA4sentation \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC "
        "\xF0\x9F\x98\x80.pptx",  // BMP and beyond
        std::string(100000, 'x') + "\xC3\xA9",
        std::string("embedded\0nul", 12),
        "",
    };
    for (const std::string& name : names) {
        openDeck(name, 3);
        EXPECT_EQ(activePresentation()->get("Name").asText(), name);
    }
}

TEST_F(RemoteCalls, UnknownNameRaises) { EXPECT_THROW(app->get("NoSuchMember"), AutomationError); }

}  // namespace
